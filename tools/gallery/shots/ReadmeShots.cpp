/*
 * Photographs a busy, fully upgraded plant, once in each world and then as numbered frames of a
 * tour through world 1. Each game first runs for kWarmUpTime, so that goods and vehicles are on
 * the move before the camera is aimed.
 */
#include "gallery/Gallery.h"
#include "support/Plant.h"

// The pictures of the README, which tools/readme-pictures.sh puts together.

namespace ham {
namespace {

constexpr Vec3 kPens{3, 0, 55};
constexpr Vec3 kHall{-8, 0, 28};
constexpr Vec3 kDocks{-5, 0, 8};

GameSetup BusyPlant(int worldID) {
    GameSetup setup = FullyUpgraded()
                          .With("CurWorldID", worldID)
                          .With(fmt::format("Gold_{}", worldID), "1284000")
                          .With("Diamond", 240);
    setup.services.fill = false;  // no ad breaks
    return setup;
}

constexpr float kWarmUpTime = 100;

}  // namespace

HAM_SHOT(ReadmeWorlds) {
    int worldID = 0;
    for (const Vec3 view : {kPens, kHall, kDocks}) {
        // Raising the world before use pairs it with the view: the pens in world 1, the hall in 2,
        // the docks in 3.
        GameDriver game{gallery.OnScreen(BusyPlant(++worldID))};
        game.Run(kWarmUpTime);
        AimCamera(game, view, 34);
        gallery.Save(fmt::format("ReadmeWorld{}", worldID));
    }
}

HAM_SHOT(ReadmeTour) {
    constexpr int kFramesAtEachStop = 26;
    constexpr float kFrameTime = 0.1f;
    GameDriver game{gallery.OnScreen(BusyPlant(1))};
    game.Run(kWarmUpTime);
    int frame = 0;
    for (const Vec3 view : {kPens, kHall, kDocks}) {
        AimCamera(game, view, 30);
        for (int i = 0; i < kFramesAtEachStop; ++i) {
            // The number runs on across the stops: three times 26 frames give 000 to 077.
            gallery.Save(fmt::format("ReadmeTour{:03}", frame++));
            game.Run(kFrameTime);
        }
    }
}

}  // namespace ham
