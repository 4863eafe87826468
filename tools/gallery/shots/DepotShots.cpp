/*
 * Photographs the depot, the supply area, the zip line, a truck and the helicopter. A shot aims
 * the camera at one of the fixed points or at a node, and where it needs a certain moment it
 * leaves the game to reach it by itself, through Await. A short run after that brings the movement
 * into full view. Strips get a callback that advances the game by a set step.
 */
#include "framework/core/CurrencyMgr.h"
#include "gallery/Gallery.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "support/Plant.h"
#include "world/autoarea/AutoAreaViewMgr.h"
#include "world/logistics/TruckView.h"
#include "world/office/OfficeViewMgr.h"

namespace ham {
namespace {

constexpr Vec3 kDepot{19, 0, 35};
constexpr Vec3 kHelipad{16, 3, 24};
constexpr Vec3 kZipLine{-23, 2, 33};
constexpr Vec3 kSupplyArea{-35, 0, 32};

// A wait that runs out is reported here and not returned, so callers have no result to check.
void Await(GameDriver& game, const std::function<bool()>& condition) {
    if (!game.RunUntil(condition, 600)) ReportFailure("The moment for the picture never came");
}

}  // namespace

HAM_SHOT(DepotNew) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    AimCamera(game, kDepot, 42);
    gallery.Save("DepotNew");
    AimCamera(game, kSupplyArea);
    gallery.Save("DepotSupplyLocked");
}

HAM_SHOT(DepotFull) {
    for (const int worldID : {1, 2, 3}) {
        // The world is chosen through the save, so each one needs a new driver.
        GameDriver game{gallery.OnScreen(FullyUpgraded().With("CurWorldID", worldID))};
        AimCamera(game, kDepot, 42);
        gallery.Save(fmt::format("DepotFull{}", worldID));

        AimCamera(game, kSupplyArea);
        // The move list is empty while nothing is under way, so this waits for the first load to
        // set off.
        Await(game, [] { return !AutoAreaViewMgr::Instance().ItemView()->MoveList().empty(); });
        game.Run(3);
        gallery.Save(fmt::format("DepotSupply{}", worldID));
    }
}

HAM_SHOT(DepotSupplyWindow) {
    GameDriver game{gallery.OnScreen(FullyUpgraded().With("1_RigSpeed", 5))};
    CurrencyMgr::Instance().AddCoin(1e9);
    TapInScene(game, AutoAreaViewMgr::Instance().ItemView()->GetNode());
    game.Run(1.5f);
    gallery.Save("DepotSupplyWindow");
}

HAM_SHOT(DepotZipLine) {
    GameDriver game{gallery.OnScreen(FullyUpgraded())};
    AimCamera(game, kZipLine, 24);
    Await(game, [] { return !AutoAreaViewMgr::Instance().ItemView()->MoveList().empty(); });
    game.Run(5.5f);
    gallery.SaveStrip("DepotZipLine", 4, [&] { game.Run(1.6f); });
}

HAM_SHOT(DepotTruck) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    TruckView* truck = OfficeViewMgr::Instance().GetFirstTruck();
    // Looks at the truck's node and not at a fixed point, as the truck travels between loading and
    // unloading.
    Send::SendMsg(SendType::TryCameraLook, truck->GetNode(), 24.0f);
    Await(game, [&] { return truck->State() == TruckState::Loading; });
    game.Run(2);
    gallery.SaveStrip("DepotTruckLoads", 4, [&] { game.Run(1.2f); });

    // The boost is clicked only after the loading strip is saved, so those frames show loading
    // without it.
    truck->ClickSpeedUp();
    game.Run(0.6f);
    gallery.Save("DepotTruckBoosted");

    Await(game, [&] { return truck->State() == TruckState::Unloading; });
    game.Run(2);
    gallery.SaveStrip("DepotTruckUnloads", 4, [&] { game.Run(0.5f); });
}

HAM_SHOT(DepotHelicopter) {
    GameDriver game{gallery.OnScreen(AfterTutorial())};
    AimCamera(game, kHelipad);
    Await(game, [] { return ADUpMgr::Instance().ShowFly(); });
    game.Run(1.8f);
    gallery.SaveStrip("DepotHelicopter", 4, [&] { game.Run(1.1f); });
}

}  // namespace ham
