#include "gallery/Gallery.h"
#include "support/Plant.h"

namespace ham {
namespace {

constexpr Vec3 kFirstStation{-4.5f, 0, 58};
constexpr Vec3 kGate{-4.5f, 0, 60.5f};
constexpr Vec3 kKerb{-5.5f, 0, 50};
constexpr Vec3 kAllStations{3, 0, 59};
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
    game.Run(8.5f);
    gallery.SaveStrip("IntakeHoist", 6, [&] { game.Run(0.45f); });
    AimCamera(game, kKerb, kClosest);
    game.Run(7.5f);
    gallery.SaveStrip("IntakeLoading", 6, [&] { game.Run(1); });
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
