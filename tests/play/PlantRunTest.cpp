/*
 * Plays the plant over long stretches with ads switched off, so that a change in coins can be put
 * down to sales and purchases. One suite leaves it alone for half an hour at several frame rates,
 * while a watchdog samples it. The other tests tap buildings to buy upgrades, and switch worlds at
 * many moments to see that no work or coins cross over.
 */
#include <gtest/gtest.h>

#include "framework/core/CurrencyMgr.h"
#include "support/BusSpy.h"
#include "support/Plant.h"
#include "support/Watchdog.h"
#include "world/autoarea/AutoAreaViewMgr.h"
#include "world/machine/MachineMgr.h"
#include "world/machine/MachineViewMgr.h"
#include "world/product/ProductViewMgr.h"
#include "world/scene/WorldMgr.h"
#include "world/upgrade/AutoAreaUpgradeWindow.h"
#include "world/upgrade/MachineUpgradeWindow.h"
#include "world/upgrade/ProductUpgradeWindow.h"

namespace ham {
namespace {

/// With no ad to show, none of them brings a gift, and all coins come from sales.
GameSetup WithoutAds(GameSetup setup) {
    setup.services.fill = false;
    return setup;
}

/// Whether the plant is fully upgraded, and the frames in a second.
class HalfAnHour : public testing::TestWithParam<std::tuple<bool, int>> {};

TEST_P(HalfAnHour, WithNoInputSellsToTheEndAndLevelsOff) {
    const auto [upgraded, frameRate] = GetParam();
    GameSetup setup = WithoutAds(upgraded ? FullyUpgraded() : AfterTutorial());
    // Rates of 10, 30 and 60 give frames of 0.1, about 0.033 and about 0.017 seconds.
    setup.frameTime = 1.0f / static_cast<float>(frameRate);
    GameDriver game{setup};
    Watchdog watchdog;

    // Ten rounds of 18 checks, 10 seconds apart: 180 seconds a round, 30 minutes in all. Each
    // round must sell and earn by itself, so a plant that stalls midway fails even if its total
    // looks good.
    for (int minutes = 0; minutes < 30; minutes += 3) {
        const double coins = game.Coins();
        const int sales = watchdog.Sales();
        for (int checks = 0; checks < 18; ++checks) {
            game.Run(10);
            watchdog.Check();
        }
        EXPECT_GT(watchdog.Sales(), sales) << "from minute " << minutes;
        EXPECT_GT(game.Coins(), coins) << "from minute " << minutes;
    }
    // Comes last, once the watchdog has its 180 samples.
    watchdog.CheckLevelledOff();
}

INSTANTIATE_TEST_SUITE_P(Plants, HalfAnHour,
                         testing::Combine(testing::Bool(), testing::Values(10, 30, 60)));

// A failed ASSERT leaves only this function, so the test still goes on to the next building.
template <class Window>
void TapAndBuyARow(GameDriver& game, const Node* building) {
    SCOPED_TRACE(building->FullPath());
    TapInScene(game, building);
    game.SettleWindows();
    game.Step();
    ASSERT_TRUE(game.IsOpen<Window>());

    const auto rows = game.Find<Window>("Root/BG/Box_Upgrade/list")->Children();
    const auto row = std::ranges::find_if(
        rows, [](const Node* node) { return node->IsActive() && node->Find("Btn_upgrade"); });
    ASSERT_NE(row, rows.end());
    // Read right before the tap, so that sales made while the window opened do not mask the price.
    const double coins = game.Coins();
    game.Tap((*row)->Find("Btn_upgrade"));
    EXPECT_LT(game.Coins(), coins);
    // Expects a row still at level 1. A second call that reached the same row would read "Level:
    // 3/" and fail, and the slash keeps "Level: 20/" from matching.
    EXPECT_TRUE(game.Text((*row)->Find("txtLv")).starts_with("Level: 2/"));

    game.Tap<Window>("Root/BG/Btn_closed");
    // Lets the window go before the next building is tapped in the scene.
    game.Run(1.5f);
}

TEST(Plant, ATapOnEachBuildingLeadsToAPurchase) {
    GameDriver game{WithoutAds(AfterTutorial().With("{0}_AutoAreaUnlock_1", 1))};
    CurrencyMgr::Instance().AddCoin(1e9);
    const Node* hall = MachineViewMgr::Instance().ItemView()->GetNode();

    TapAndBuyARow<ProductUpgradeWindow>(game, ProductViewMgr::Instance().ItemView()->GetNode());
    TapAndBuyARow<MachineUpgradeWindow>(game, hall);
    TapAndBuyARow<MachineUpgradeWindow>(game, hall->Find("PeelMachine/Machine0"));
    TapAndBuyARow<AutoAreaUpgradeWindow>(game, AutoAreaViewMgr::Instance().ItemView()->GetNode());
}

TEST(Plant, AWorldSwitchAtAnyMomentCarriesNothingOver) {
    GameSetup setup = WithoutAds(FullyUpgraded());
    // The second world is new, and so takes far longer than the test stays to make anything.
    std::erase_if(setup.save, [](const auto& entry) {
        return entry.first.starts_with("2_") || entry.first == "{0}_AutoAreaUnlock_2";
    });
    setup.frameTime = 0.05f;
    GameDriver game{setup};

    for (int visit = 0; visit < 30; ++visit) {
        SCOPED_TRACE(visit);
        // Stays range from 0.3 seconds to about 127, in uneven steps, so the switch catches the
        // work at different points.
        game.Run(0.3f + 4.37f * static_cast<float>(visit));
        const double leftBehind = game.Coins();
        // Listens from before the switch, so messages sent during it count too.
        BusSpy work{SendType::AddUnloadTruck, SendType::AddMachineProductCount, SendType::AddOrder};
        WorldMgr::Instance().ChangeWorld(2);
        // Gives anything still under way in the first world time to land in the second.
        game.Run(12);

        ASSERT_TRUE(work.Take().empty());
        ASSERT_EQ(game.Coins(), 0);
        ASSERT_EQ(CurrencyMgr::Instance().GetCoinWithWorld(1), leftBehind);
        ASSERT_EQ(MachineMgr::Instance().CurMachineInfo()->SandCount(), 0);
        ASSERT_EQ(MachineMgr::Instance().GetStation(0)->CurItemCount(), 0);
        WorldMgr::Instance().ChangeWorld(1);
    }
    // Without this, a plant that never worked would pass, as every comparison above holds at zero.
    EXPECT_GT(game.Coins(), 0) << "the first world never got to work";
}

}  // namespace
}  // namespace ham
