/*
 * Photographs the hall where carcasses are peeled and cut: new, at several levels, in each world,
 * with its sheets open, and along the path of a single carcass. A hall needs work on its lanes to
 * be worth a picture, so the shots either feed it through Supply or run the game long enough for
 * it to fill by itself. The camera is aimed last, just before the picture.
 */
#include <fmt/core.h>

#include "gallery/Gallery.h"
#include "support/Carcasses.h"
#include "support/Plant.h"
#include "world/upgrade/MachineUpgradeWindow.h"

namespace ham {
namespace {

constexpr Vec3 kHallMiddle{-7, 0, 26};

/// Keeps the lanes busy without waiting for the trucks.
void Supply(GameDriver& game, int carcasses, float interval) {
    // The count is one of attempts: a round delivers nothing while PeelMaxCheck holds, yet still
    // runs the game for the interval. Supply(game, 5, 20) thus takes 100 seconds and delivers five
    // carcasses at most.
    for (int i = 0; i < carcasses; ++i) {
        if (!MachineViewMgr::Instance().PeelMaxCheck()) DeliverCarcass();
        game.Run(interval);
    }
}

}  // namespace

HAM_SHOT(HallNew) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    Supply(game, 5, 20);
    AimCamera(game, kHallMiddle, 42);
    gallery.Save("HallNew");
}

HAM_SHOT(HallUpgraded) {
    GameDriver game{gallery.OnScreen(FullyUpgraded())};
    game.Run(90);
    AimCamera(game, kHallMiddle, 42);
    gallery.Save("HallUpgraded");
}

HAM_SHOT(HallWorlds) {
    for (int world : {2, 3}) {
        // The speeds grow with the world: 25 * world gives 50 in world 2 and 75 in world 3.
        GameDriver game{
            gallery.OnScreen(FullyUpgraded()
                                 .With("CurWorldID", world)
                                 .With(fmt::format("{}_PeelSpeed1", world), 25 * world)
                                 .With(fmt::format("{}_CutSpeed1", world), 25 * world))};
        game.Run(90);
        AimCamera(game, kHallMiddle);
        gallery.Save(fmt::format("HallWorld{}", world));
    }
}

HAM_SHOT(HallLevels) {
    for (int level : {1, 10}) {
        GameDriver game{gallery.OnScreen(AfterTutorial()
                                             .With("1_PeelCount", 3)
                                             .With("1_CutCount", 3)
                                             .With("1_PeelSpeed1", level)
                                             .With("1_CutSpeed1", level))};
        Supply(game, 16, 3);
        AimCamera(game, {-7, 0, 27}, 24);
        // Padded to three digits, giving HallLevel001 and HallLevel010, so that the names sort by
        // level.
        gallery.Save(fmt::format("HallLevel{:03}", level));
    }
}

HAM_SHOT(HallSheets) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    MachineView& hall = *MachineViewMgr::Instance().ItemView();
    TapInScene(game, hall.GetNode()->Find("CutMachine/Machine0"));
    game.Run(2);
    gallery.Save("HallMachineSheet");

    game.Tap<MachineUpgradeWindow>("Root/BG/Btn_closed");
    game.Run(1);
    hall.GotoTarget(true);
    game.Run(2);
    gallery.Save("HallSheet");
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
    const MachineViewMgr& hall = MachineViewMgr::Instance();
    // Without a carcass there is nothing to follow, so the shot ends here, while the later waits
    // only report and go on.
    if (!game.RunUntil([&] { return hall.GetMeat(); }, 120)) return ReportFailure("No truck came");
    // The same carcass is followed from the door to the cutting. The pointer is taken once and
    // read in both waits below, so the carcass must outlast them.
    const PathMoveProxy* carcass = hall.GetMeat()->Get<PathMoveProxy>();
    watch("HallDoor", 0.3f);

    AimCamera(game, {-20, 0, 31}, 24);
    await(carcass, PathState::Peel);
    // Entering the state is only the start of the work; the strip is wanted 17.5 seconds into it,
    // and the one for cutting 18 seconds in.
    game.Run(17.5f);
    watch("HallPeel", 0.6f);

    AimCamera(game, {0, 0, 22}, 24);
    await(carcass, PathState::Cut);
    game.Run(18);
    watch("HallCut", 2.2f);
}

}  // namespace ham
