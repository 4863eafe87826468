/*
 * Saves pictures of worlds 1 to 3, starting a separate game for each and switching the interface
 * off first. One shot looks at a fixed point from a set distance, and the other two hand a list of
 * ground points to a shared helper that steps the camera through them. Each game runs for a while
 * before the interface is hidden and the first picture is saved.
 */
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "gallery/Gallery.h"
#include "support/Plant.h"

namespace ham {
namespace {

constexpr float kWidestView = 42;
constexpr Vec3 kSiteMiddle{-10, 0, 40};
/// The ground points in the middle of the screen at the limits of the camera's range.
constexpr Vec3 kCorners[] = {
    {-48.6f, 0, -5.7f}, {-48.6f, 0, 74.3f}, {22.4f, 0, 74.3f}, {22.4f, 0, -5.7f}};
/// Where the plant meets the landscape.
constexpr Vec3 kOutskirts[] = {{-34, 0, 18}, {-20, 0, 58}, {20, 0, 54}, {22, 0, 20}};

GameSetup InWorld(int worldID) {
    return FullyUpgraded().With("CurWorldID", worldID);
}

void HideInterface() {
    Scene::Instance().Root()->Visit([](Node& node) {
        if (node.Name() == "UIRoot") node.SetActive(false);
    });
}

void SaveTour(Gallery& gallery, std::string_view name, std::span<const Vec3> stops, float view) {
    for (const int worldID : {1, 2, 3}) {
        GameDriver game{gallery.OnScreen(InWorld(worldID))};
        game.Run(4);
        HideInterface();
        auto stop = stops.begin();
        // Each call uses up one stop with no check for the end. The call below takes the first, so
        // four stops leave three for SaveStrip.
        const auto moveOn = [&] { AimCamera(game, *stop++, view); };
        moveOn();
        gallery.SaveStrip(fmt::format("{}{}", name, worldID), int(stops.size()), moveOn);
    }
}

}  // namespace

HAM_SHOT(SceneryOverview) {
    constexpr float kDistance = 120;
    for (const int worldID : {1, 2, 3}) {
        GameSetup setup = InWorld(worldID);
        setup.screen = {1600, 1200};
        GameDriver game{setup};
        game.Run(20);
        AimCamera(game, kSiteMiddle, kWidestView);
        HideInterface();
        Node& eye = *Camera::Main()->GetNode();
        // Backing away along the direction AimCamera left keeps kSiteMiddle centred, so aiming
        // must come first.
        eye.SetPosition(kSiteMiddle - eye.Forward() * kDistance);
        gallery.Save(fmt::format("SceneryOverview{}", worldID));
    }
}

HAM_SHOT(SceneryCorners) {
    SaveTour(gallery, "SceneryCorners", kCorners, kWidestView);
}

HAM_SHOT(SceneryOutskirts) {
    SaveTour(gallery, "SceneryOutskirts", kOutskirts, 32);
}

}  // namespace ham
