/*
 * Brings a running game into the states that the benchmarks measure: another world, speed-ups in
 * use, a certain window open. The managers and windows are singletons, so the helpers act on them
 * directly and need the GameDriver to let game time pass until the effect shows. A state that is
 * not reached goes to ReportFailure and the run carries on, so the benchmark still ends but the
 * program exits with failure.
 */
#include "bench/Situations.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "framework/ui/WindowMgr.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "monetisation/boosts/ADUpWindow.h"
#include "monetisation/boosts/FlyRewardWindow.h"
#include "progression/chests/ChestMgr.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/managers/ManagersWindow.h"
#include "progression/research/ResearchMgr.h"
#include "progression/research/ResearchUpgradeWindow.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

constexpr std::array kSpeedUps{ADUpType::ExcavatorUp, ADUpType::TruckUp, ADUpType::ForkliftUp};
constexpr float kHighestMultiplier = 4;
constexpr float kLongestWaitForOffers = 120;
constexpr float kFillTime = 55;

const std::string kMainWindow = "MainWindow";

// True both for an offer waiting to be taken and for one in use, which StartSpeedUps relies on to
// renew the latter.
bool IsAtHighest(ADUpType type) {
    const ADUpInfo& info = ADUpMgr::Instance().GetInfo(type);
    return info.State() != ADUpState::Ready && info.CurMul() == kHighestMultiplier;
}

bool IsRunning(ADUpType type) {
    return IsAtHighest(type) && ADUpMgr::Instance().GetInfo(type).State() == ADUpState::InUse;
}

// The names come from the asset files, so a new window is benchmarked without a change here: a
// stem of "Win_Shop" gives "Shop". The set puts them in a fixed order, which a directory listing
// does not promise, and merges files that differ only in extension.
std::set<std::string> ShippedWindows() {
    constexpr std::string_view kPrefix = "Win_";
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator{ShippedAssets() + "/ui"}) {
        const std::string name = file.path().stem();
        if (name.starts_with(kPrefix)) names.insert(name.substr(kPrefix.size()));
    }
    return names;
}

}  // namespace

GameSetup Timed(GameSetup setup) {
    setup.hearMessages = false;
    return setup;
}

void GoToWorld(GameDriver& game, int worldID) {
    if (WorldMgr::Instance().CurWorldID() == worldID) return;
    WorldMgr::Instance().ChangeWorld(worldID);
    if (!game.RunUntil([] { return std::ranges::count(WindowMgr::OpenList(), kMainWindow) > 0; })) {
        ReportFailure("The main screen never came back");
    }
}

void StartSpeedUps(GameDriver& game) {
    // Taking one that runs already gives it its whole time again.
    const auto takeOffers = [] {
        for (const ADUpType type : kSpeedUps) {
            // This predicate acts each time it is polled. Speed-ups already running are renewed
            // while the others are still awaited, so none runs out early and all have their whole
            // time when the wait ends.
            if (IsAtHighest(type)) ADUpMgr::Instance().GetInfo(type).Use(true);
        }
        return std::ranges::all_of(kSpeedUps, IsRunning);
    };
    // After a timeout this check reports the failure, and the time for filling the plant is
    // skipped.
    if (!game.RunUntil(takeOffers, kLongestWaitForOffers)) return ExpectSpeedUps();
    game.Run(kFillTime);
    ExpectSpeedUps();
}

// Looks only at this moment. Call it after measuring as well, to show that the speed-ups lasted to
// the end.
void ExpectSpeedUps() {
    if (!std::ranges::all_of(kSpeedUps, IsRunning)) ReportFailure("A speed-up is not running");
}

std::vector<WindowOpening> WindowOpenings() {
    // These need to be told what to show.
    const std::map<std::string, std::function<void()>> special{
        {"ADUpWindow",
         [] { ADUpWindow::Instance().OpenWindow(ADUpMgr::Instance().GetInfo(ADUpType::TruckUp)); }},
        {"ChestWindow",
         [] { ChestMgr::Instance().GetInfo(ChestRarity::Legendary)->OpenChest(true); }},
        {"FlyRewardWindow", [] { FlyRewardWindow::Instance().OpenWindow(); }},
        {"ManagersWindow",
         [] {
             ManagerCardWorldGroup& group = *ManagerCardMgr::Instance().GetWorldGroup(1);
             ManagersWindow::Instance().SetData(group.GetManagerPosInfos().front());
         }},
        {"ResearchUpgradeWindow",
         [] {
             ResearchUpgradeWindow::Instance().OpenWindow(
                 *ResearchMgr::Instance().GetInfo(1, RefResearch::cacheMap().begin()->first));
         }},
    };

    std::vector<WindowOpening> openings;
    for (const std::string& name : ShippedWindows()) {
        if (name == kMainWindow) continue;
        // Captures the name by value, as the openings outlive the set that it comes from.
        const auto plain = [name] { WindowMgr::OpenWindow(name); };
        openings.push_back({name, special.contains(name) ? special.at(name) : plain});
    }
    return openings;
}

void CloseWindows(GameDriver& game) {
    // Goes through a copy, because closing a window changes the open list.
    for (const std::string& name : std::vector(WindowMgr::OpenList())) {
        if (name != kMainWindow) WindowMgr::CloseWindow(name);
    }
    WindowMgr::OpenWindow(kMainWindow);
    game.SettleWindows();
}

}  // namespace ham
