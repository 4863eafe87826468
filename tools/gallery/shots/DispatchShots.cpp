/*
 * Photographs the stations, the forklift and the trains. Stock is written into the save, so that
 * goods are there from the start, and the shots then wait for a state of the forklift or for a
 * train to move. The runs that follow are tuned to those moments, so a change of speed in the game
 * shifts what the pictures catch.
 */
#include "gallery/Gallery.h"
#include "progression/orders/OrderMgr.h"
#include "support/Plant.h"
#include "world/logistics/TrainViewMgr.h"
#include "world/machine/MachineViewMgr.h"

namespace ham {
namespace {

constexpr Vec3 kStations{-3, 0, 12};
constexpr Vec3 kPlatform{1, 0, 5};

// Puts 100 into the world's sand count and 17 into each of stations 0 to 4. The same worldID
// selects the world and forms the keys, so the stock lands in the world being played. The setup is
// taken by value, which leaves the caller's copy as it was.
GameSetup WithStock(GameSetup setup, int worldID = 1) {
    setup.save["CurWorldID"] = worldID;
    setup.save[Util::GetSaveKey("{0}_MachineSandCount", worldID)] = 100;
    for (int station = 0; station < 5; ++station) {
        setup.save[Util::GetSaveKey("Statio_CurItemCount", worldID, station)] = 17;
    }
    return setup;
}

// Looks the forklift up in the running game, so a driver must exist before the call.
void RunUntilForklift(GameDriver& game, ForkliftState state) {
    const ForkliftView* forklift = MachineViewMgr::Instance().GetFirstForklift();
    if (!game.RunUntil([&] { return forklift->State() == state; }))
        ReportFailure("The forklift is stuck");
}

}  // namespace

HAM_SHOT(DispatchNew) {
    // Writes the keys out in full where WithStock builds them: the braces belong to the key, and
    // the suffixes are world 1 and station 0. No other station is stocked here.
    GameDriver game{gallery.OnScreen(
        AfterTutorial().With("{0}_MachineSandCount_1", 100).With("Statio_CurItemCount_1_0", 17))};
    AimCamera(game, {4, 0, 10});
    RunUntilForklift(game, ForkliftState::Loading);
    game.Run(2.7f);
    gallery.Save("DispatchNew");

    AimCamera(game, kPlatform, 24);
    RunUntilForklift(game, ForkliftState::Unloading);
    game.Run(2.8f);
    gallery.SaveStrip("DispatchSale", 4, [&] { game.Run(0.3f); });
}

HAM_SHOT(DispatchUpgraded) {
    for (int worldID = 1; worldID <= 3; ++worldID) {
        GameDriver game{gallery.OnScreen(WithStock(FullyUpgraded(), worldID))};
        AimCamera(game, kStations, 42);
        game.Run(10.5f);
        gallery.Save(fmt::format("DispatchUpgraded{}", worldID));
    }
}

HAM_SHOT(DispatchTrains) {
    GameDriver game{gallery.OnScreen(WithStock(FullyUpgraded()))};
    AimCamera(game, {2, 0, 2}, 42);
    const TrainView& train = TrainViewMgr::Instance().CtrlView()->GetTrain(0);
    if (!game.RunUntil([&] { return train.InMove(); })) ReportFailure("No train left");
    gallery.SaveStrip("DispatchDeparture", 4, [&] { game.Run(1.7f); });

    AimCamera(game, {-40, 0, 0}, 42);
    gallery.Save("DispatchQueue");

    AimCamera(game, {-8, 0, 2}, 42);
    OrderMgr::Instance().CurOrderInfo()->AcceptOrder();
    game.Run(0.2f);
    gallery.SaveStrip("DispatchOrder", 4, [&] { game.Run(1.7f); });
}

}  // namespace ham
