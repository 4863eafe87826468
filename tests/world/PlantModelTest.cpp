/*
 * Checks the rules of production, stock, sales, speed boosts and purchases on the managers' data,
 * without looking at the views. Saved values set the starting point, the driver lets time pass,
 * and a spy records the messages sent, which are often compared exactly and in order. Restarts
 * show what was really saved. The accessors refer to the current world, so the same call can mean
 * another plant or purse after a switch.
 */
#include <gmock/gmock.h>

#include "base/LocalSave.h"
#include "framework/core/CurrencyMgr.h"
#include "monetisation/boosts/ADUpType.h"
#include "monetisation/boosts/DoubleRVMgr.h"
#include "progression/offline/OfflineMgr.h"
#include "support/BusSpy.h"
#include "support/GameDriver.h"
#include "world/autoarea/AutoAreaMgr.h"
#include "world/machine/MachineMgr.h"
#include "world/office/OfficeMgr.h"
#include "world/product/ProductMgr.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The braces are part of the key as it is stored, and nothing fills them in. The number at the end
// is the world.
constexpr const char* kStockKey = "{0}_MachineSandCount_1";

MachineInfo& Plant() {
    return *MachineMgr::Instance().CurMachineInfo();
}
// The model counts an item as soon as AddItem is called, with no wait for a conveyor.
int Goods(int station) {
    return Plant().GetStation(station)->CurItemCount();
}
AutoAreaInfo& Area() {
    return *AutoAreaMgr::Instance().CurAutoAreaInfo();
}
// World IDs start at 1, the list at 0.
WorldInfo& World(int worldID) {
    return WorldMgr::Instance().GetWorldInfos().at(worldID - 1);
}
double Coins() {
    return CurrencyMgr::Instance().GetCoin();
}

TEST(Production, StepsAtTheUpgradedPaceUntilTheStockRunsOut) {
    GameDriver game{AfterTutorial().With("1_MachineLv", 3).With("1_ProductSpeed", 4)};
    Plant().GetData(MachineDataType::ProductSpeed)->TryUpgrade(true);
    game.Run(2.5f);  // Without stock the timer stands still.
    Plant().AddSand(4, false);
    BusSpy bus{SendType::ProductItem};
    // At this level a step takes about 2 seconds: nothing after 1.9, three goods after 2.1, one
    // for each station. Had the timer run during the 2.5 idle seconds, the goods would have come
    // earlier.
    game.Run(1.9f);
    EXPECT_THAT(bus.Take(), IsEmpty());
    game.Run(0.2f);
    EXPECT_EQ(bus.Take().size(), 3u);
    game.Run(5);
    // Four units of stock less three leave one for the next step, and it goes to station 0.
    EXPECT_THAT(bus.Take(), ElementsAre(Pair(SendType::ProductItem, 0)));
    EXPECT_EQ(Plant().SandCount(), 0);
}

TEST(Production, AFullStationStillUsesStockUntilItIsEnlarged) {
    GameDriver game{AfterTutorial().With(kStockKey, 10).With("Statio_CurItemCount_1_0", 20)};
    // The step costs a unit of stock although the full pile cannot take the item.
    ASSERT_TRUE(game.RunUntil([] { return Plant().SandCount() == 9; }, 4));
    EXPECT_EQ(Goods(0), 20);
    Plant().GetData(MachineDataType::StationCapacity)->TryUpgrade(true);
    Plant().GetStation(0)->AddItem();
    EXPECT_EQ(Goods(0), 21);
}

TEST(Production, LaterStationsCycleThroughMoreKindsOfGoods) {
    GameDriver game{AfterTutorial().With("1_MachineLv", 5)};
    struct : Tracked {
    } owner;
    std::string kinds[5];
    Send::RegisterMsg(SendType::ProductItem, &owner, [&](const Payload& values) {
        kinds[values.Get<int>(0)] += ToText(values.Get<int>(1));
    });
    // Four items for each of the five stations, so each string holds four kinds in the order made.
    // The first station repeats one kind, the second alternates between two, and the others go
    // through three and start over.
    for (int i = 0; i < 20; ++i) Plant().GetStation(i % 5)->AddItem();
    EXPECT_THAT(kinds, ElementsAre("0000", "0101", "0120", "0120", "0120"));
}

TEST(Production, StockIsCappedAndSurvivesARestartWithTheGoods) {
    GameDriver game{AfterTutorial().With(kStockKey, 95)};
    BusSpy bus{SendType::OnSmelterCountChange, SendType::SandChange};
    Send::SendMsg(SendType::AddMachineProductCount, 15);
    // The message carries the uncapped sum, 95 + 15 = 110, whereas the stock that is saved stops
    // at 100.
    EXPECT_THAT(bus.Take(), ElementsAre(Pair(SendType::OnSmelterCountChange, 110),
                                        Pair(SendType::SandChange, 0)));
    EXPECT_EQ(LocalSave::GetInt(kStockKey), 100);
    Plant().GetStation(0)->AddItem();
    Area().AddSand(3.9f);
    game.RestartAfter();
    EXPECT_EQ(Plant().SandCount(), 100);
    EXPECT_EQ(Goods(0), 1);
    // Only the whole part of 3.9 is there after the restart.
    EXPECT_EQ(Area().SandCount(), 3);
}

TEST(Production, TheTutorialHoldsItBackAndSavesNoCounts) {
    GameDriver game;
    Plant().AddSand(5, true);
    Plant().GetStation(0)->AddItem();
    Area().AddSand(3);
    game.Run(4);
    // Four seconds are enough for a step once the tutorial is over, so an unchanged stock shows
    // that production is held.
    EXPECT_EQ(Plant().SandCount(), 5);
    game.RestartAfter();
    // None of the counts can be negative, so a sum of zero means that each of them is zero.
    EXPECT_EQ(Plant().SandCount() + Goods(0) + Area().SandCount(), 0);
}

// Each kind of count is tested against its lower limit, and most against the upper one too, using
// a second station or world for the other case. The pile may exceed its capacity by a forklift's
// load, because goods on the forks are put back into it: 20 + 6 = 26.
TEST(Production, SavedCountsOutOfRangeAreClamped) {
    GameDriver game{AfterTutorial()
                        .With(kStockKey, 5000)
                        .With("{0}_MachineSandCount_2", -1)
                        .With("Statio_CurItemCount_1_0", 5000)
                        .With("Statio_CurItemCount_1_1", -1)
                        .With("MachineMeatCount_1", 5000)
                        .With("MachineMeatCount_2", -1)
                        .With("{0}_AutoAreaSandCount_1", -1)};
    EXPECT_EQ(Plant().SandCount(), 100);
    EXPECT_EQ(MachineMgr::Instance().GetInfo(2)->SandCount(), 0);
    EXPECT_EQ(Goods(0), 20 + 6) << "a full pile with the load of its one forklift put back";
    EXPECT_EQ(Goods(1), 0);
    EXPECT_EQ(Plant().MeatCount(), 4000);
    EXPECT_EQ(MachineMgr::Instance().GetInfo(2)->MeatCount(), 0);
    EXPECT_EQ(Area().SandCount(), 0);
}

TEST(Production, EstimatesIncomeAndHaulage) {
    GameDriver game{AfterTutorial()
                        .With("1_MachineLv", 2)
                        .With("1_ProductSpeed", 2)
                        .With("1_ForkliftCount", 2)
                        .With("1_ForkliftSpeed", 40)};
    // Both figures are rates per second worked out from the levels; no game time passes here.
    EXPECT_NEAR(MachineMgr::Instance().GetSecondIncome(), 4, 1e-6);
    EXPECT_FLOAT_EQ(Plant().GetSecondBrick(), 0.75f);
}

TEST(Office, ReturnsTheSaleWithoutTheFactorsThatTheForkliftShowsApart) {
    {
        // The inner block ends the first game before the second one starts, as both would use the
        // same managers.
        GameDriver game{AfterTutorial()};
        EXPECT_EQ(OfficeMgr::Instance().Gain(6), 30);
        EXPECT_EQ(Coins(), 30);
    }
    GameDriver game{AfterTutorial().With("REMOVE_AD_PLUS_KEY", 1)};
    OfflineMgr::Instance().SetMarketingExpert(true);
    DoubleRVMgr::Instance().AddTime();
    // The sale returns 6 goods at 5 coins with the factor 1.1, about 33, while the purse receives
    // four times that, 132. The factor is written as a widened float because 1.1 as a double is a
    // slightly different number and the comparison is exact.
    EXPECT_EQ(OfficeMgr::Instance().Gain(6), 30 * double{1.1f});
    EXPECT_EQ(Coins(), 132);
}

TEST(SpeedUp, ReachesOnlyItsOwnBuilding) {
    GameDriver game{AfterTutorial()};
    BusSpy bus{SendType::ProductUpgrade, SendType::OfficeUpgrade, SendType::MachineUpgrade,
               SendType::ADUpChange};
    for (const auto& [type, refresh] : {std::pair{ADUpType::ExcavatorUp, SendType::ProductUpgrade},
                                        {ADUpType::TruckUp, SendType::OfficeUpgrade},
                                        {ADUpType::ForkliftUp, SendType::MachineUpgrade}}) {
        for (const bool on : {true, false}) {
            Send::SendMsg(SendType::ADUpUse, type, on);
            // The exact list also rules out a refresh for either of the other two buildings.
            EXPECT_THAT(bus.Take(), ElementsAre(Pair(refresh, 0), Pair(SendType::ADUpChange,
                                                                       static_cast<int>(type))));
            EXPECT_EQ(ProductMgr::Instance().ExcavatorSpeedUp(),
                      on && type == ADUpType::ExcavatorUp);
            EXPECT_EQ(OfficeMgr::Instance().TruckSpeedUp(), on && type == ADUpType::TruckUp);
            EXPECT_EQ(MachineMgr::Instance().ForkliftSpeedUp(), on && type == ADUpType::ForkliftUp);
        }
    }
}

TEST(AutoArea, IsBoughtOnceForItsRoundPrice) {
    // One coin short of the price of 70000, so the first attempt must change nothing.
    GameDriver game{AfterTutorial().With("Gold_1", "69999")};
    BusSpy bus{SendType::AutoAreaUnlock};
    Area().Unlock();
    EXPECT_FALSE(Area().IsUnlock());
    CurrencyMgr::Instance().AddCoin(1);
    Area().Unlock();
    EXPECT_EQ(Coins(), 0);
    // Enough for a second purchase, which must neither charge the coins nor send the message
    // again.
    CurrencyMgr::Instance().AddCoin(70000);
    Area().Unlock();
    EXPECT_EQ(bus.Take().size(), 1u);
    game.RestartAfter();
    EXPECT_TRUE(Area().IsUnlock());
    EXPECT_FALSE(AutoAreaMgr::Instance().GetInfo(2)->IsUnlock());
    EXPECT_EQ(Coins(), 70000);
}

TEST(Worlds, EachIsBoughtOnceWithTheCoinsOfTheOneBefore) {
    GameDriver game{AfterTutorial().With("Gold_1", "500000").With("Gold_2", "299999")};
    // The second world costs 500000 - 300000 = 200000 from the first purse, and asking twice
    // charges once. The third fails at first because the second purse is one coin short of 300000;
    // with 8 more it succeeds and leaves 7.
    for (const int worldID : {2, 2, 3}) World(worldID).Unlock();
    EXPECT_FALSE(World(3).IsUnlock());
    CurrencyMgr::Instance().GetInfo(2)->AddCoin(8);
    World(3).Unlock();
    game.RestartAfter();
    for (const int worldID : {1, 2, 3}) EXPECT_TRUE(World(worldID).IsUnlock());
    EXPECT_EQ(Coins(), 300000);
    EXPECT_EQ(CurrencyMgr::Instance().GetCoinWithWorld(2), 7);
}

TEST(Worlds, ASwitchChangesPurseAndPlantAndIsRemembered) {
    GameDriver game{
        AfterTutorial().With("Gold_2", "7").With(kStockKey, 10).With("2_TruckCount", 3)};
    BusSpy bus{SendType::WorldChange, SendType::StartBattle};
    game.Run(2);
    // The first world is already current, so this call must send no message; the list below holds
    // only those of the real switch.
    WorldMgr::Instance().ChangeWorld(1);
    WorldMgr::Instance().ChangeWorld(2);
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(ProductMgr::Instance().GetData(ProductDataType::TruckCount)->Level(), 3);
    game.Run(5);
    EXPECT_THAT(bus.Take(),
                ElementsAre(Pair(SendType::WorldChange, 0), Pair(SendType::StartBattle, 0)));

    // The first world has stood still meanwhile, and begins its step anew.
    WorldMgr::Instance().ChangeWorld(1);
    // With the 2 seconds before the switch this makes 4, enough for a step if the timer had
    // carried on, and the stock would then be 9.
    game.Run(2);
    EXPECT_EQ(Plant().SandCount(), 10);

    WorldMgr::Instance().ChangeWorld(2);
    game.RestartAfter();
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 2);
}

TEST(Worlds, ASavedWorldThatDoesNotExistFallsBackToTheFirst) {
    GameDriver game{AfterTutorial().With("CurWorldID", 99).With("Gold_1", "12")};
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 1);
    // The purse follows the fallback too, and is that of the first world.
    EXPECT_EQ(Coins(), 12);
}

}  // namespace
}  // namespace ham
