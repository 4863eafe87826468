#pragma once

#include "SDKBundle/Internal/AdManager.h"
#include "base/LocalSave.h"
#include "support/GameDriver.h"

namespace ham {

/// The bundle by itself, without the game.
struct BundleDriver : GameDriver {
    explicit BundleDriver(GameSetup setup = {}) : GameDriver(WithoutScene(std::move(setup))) {
        AddRoot();
    }

    static GameSetup WithoutScene(GameSetup setup) {
        setup.scene = "";
        return setup;
    }

    Node* AddRoot(Node* parent = nullptr) { return Spawn("QJSDKBundleBehaviour: {}", parent); }

    void Restart(std::chrono::seconds away = {}) {
        LocalSave::SaveAll();
        RestartAfter(away);
        AddRoot();
    }

    /// The steps of the ads' lives that were reported since the last call.
    std::vector<std::string> TakeAdSteps() {
        auto steps = Fakes().Calls("design ad_aa_Total_Event:");
        Fakes().calls.clear();
        return steps;
    }

    static Tarnwick::AdManager& Ads() { return Tarnwick::AdManager::Instance(); }
};

inline GameSetup WithSettings(const std::string& yaml) {
    return {.assets = {{"SDKBundle/Settings.yaml", yaml}}};
}

}  // namespace ham
