/*
 * Photographs the intake, from the pigs arriving at the gate to the loading at the kerb. The
 * constants hold the camera's targets and views. Most shots go by elapsed time, while the shock is
 * found by watching the scene for a stunned pig, as it is over too quickly to be timed.
 */
#include "engine/scene/Scene.h"
#include "gallery/Gallery.h"
#include "support/Plant.h"

namespace ham {
namespace {

constexpr Vec3 kFirstStation{-4.5f, 0, 58};
constexpr Vec3 kGate{-4.5f, 0, 60.5f};
constexpr Vec3 kKerb{-5.5f, 0, 50};
constexpr Vec3 kAllStations{3, 0, 59};
constexpr Vec3 kShockPoint{-3.95f, 0.6f, 57.6f};
// Well below kClosest, as the shock fills only a small part of the room.
constexpr float kShockView = 9;
constexpr float kClosest = 24;
constexpr float kWidest = 42;

}  // namespace

HAM_SHOT(IntakeNew) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    game.Run(10);
    gallery.Save("IntakeAtStart");
    AimCamera(game, kFirstStation, 30);
    gallery.Save("IntakeNew");
}

HAM_SHOT(IntakeCatch) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    AimCamera(game, kGate, kClosest);
    gallery.SaveStrip("IntakeCatch", 6, [&] { game.Run(1.25f); });
    // This shot runs on time alone, so changing any wait or frame step moves all the pictures
    // after it.
    game.Run(8.5f);
    gallery.SaveStrip("IntakeHoist", 6, [&] { game.Run(0.45f); });
    AimCamera(game, kKerb, kClosest);
    game.Run(7.5f);
    gallery.SaveStrip("IntakeLoading", 6, [&] { game.Run(1); });
}

// From the shock until the carcass slides out of the room.
HAM_SHOT(IntakeShock) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    AimCamera(game, kShockPoint, kShockView);
    const auto stunned = [] {
        bool found = false;
        // The stunned pig is known only by its node's name, so the whole scene is searched at each
        // check. Inactive nodes do not count, and |= keeps a match while the visit goes on.
        Scene::Instance().Root()->Visit(
            [&](Node& node) { found |= node.IsActiveInScene() && node.Name() == "DiePig(Clone)"; });
        return found;
    };
    if (!game.RunUntil(stunned)) ReportFailure("No pig was stunned");
    gallery.SaveStrip("IntakeShock", 6, [&] { game.Run(0.12f); });
}

HAM_SHOT(IntakeUpgraded) {
    for (const int worldID : {1, 2, 3}) {
        GameDriver game{gallery.OnScreen(FullyUpgraded().With("CurWorldID", worldID))};
        game.Run(60);
        AimCamera(game, kAllStations, kWidest);
        gallery.Save(fmt::format("IntakeUpgraded{}", worldID));
    }
}

}  // namespace ham
