#include <fmt/core.h>

#include "gallery/Gallery.h"
#include "support/Carcasses.h"
#include "support/Plant.h"

namespace ham {
namespace {

constexpr Vec3 kHallMiddle{-7, 0, 26};

/// Keeps the lanes busy without waiting for the trucks.
void Supply(GameDriver& game, int carcasses, float interval) {
    for (int i = 0; i < carcasses; ++i) {
        if (!MachineViewMgr::Instance().PeelMaxCheck()) DeliverCarcass();
        game.Run(interval);
    }
}

}  // namespace

HAM_SHOT(HallNew) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    Supply(game, 4, 19);
    AimCamera(game, kHallMiddle, 42);
    gallery.Save("HallNew");
}

HAM_SHOT(HallUpgraded) {
    GameDriver game{gallery.OnScreen(FullyUpgraded())};
    Supply(game, 30, 1.4f);
    AimCamera(game, kHallMiddle, 42);
    gallery.Save("HallUpgraded");
}

HAM_SHOT(HallLevels) {
    for (int level : {1, 25, 50, 75, 100}) {
        GameDriver game{gallery.OnScreen(AfterTutorial()
                                             .With("1_PeelCount", 3)
                                             .With("1_CutCount", 3)
                                             .With("1_PeelSpeed1", level)
                                             .With("1_CutSpeed1", level))};
        Supply(game, 16, 3);
        AimCamera(game, {-7, 0, 27}, 24);
        gallery.Save(fmt::format("HallLevel{:03}", level));
    }
}

HAM_SHOT(HallHandOvers) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    const auto watch = [&](const std::string& name, float interval) {
        gallery.SaveStrip(name, 5, [&] { game.Run(interval); });
    };
    const auto await = [&](const PathMoveProxy* carcass, PathState state) {
        if (!game.RunUntil([&] { return carcass->State() == state; })) ReportFailure("It is stuck");
    };

    AimCamera(game, {-2, 0, 37}, 24);
    const PathMoveProxy* carcass = DeliverCarcass();
    game.Run(0.25f);
    watch("HallDoor", 0.4f);

    AimCamera(game, {-20, 0, 31}, 24);
    await(carcass, PathState::Peel);
    game.Run(17.5f);
    watch("HallPeel", 0.6f);

    AimCamera(game, {0, 0, 22}, 24);
    await(carcass, PathState::Cut);
    game.Run(18);
    watch("HallCut", 2.2f);
}

}  // namespace ham
