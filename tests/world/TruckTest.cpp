/*
 * Follows the trucks on their round between the stun stations and the hall, and checks that no
 * carcass is lost or counted twice on the way. A truck goes to a station, loads, drives to the
 * hall, unloads and leaves; Reach waits for one of these states, and the distance along the path
 * gives its speed. The later tests break trips off by world switches, quits and kills. There
 * CarcassesOnTheirWay counts what has not yet reached the hall, and MeatLedger adds the hall's
 * meat and the stock, so that totals before and after can be compared.
 */
#include <optional>
#include <set>

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/SaveKey.h"
#include "framework/ui/MainWindow.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "support/BusSpy.h"
#include "support/Plant.h"
#include "world/autoarea/AutoAreaView.h"
#include "world/autoarea/AutoAreaViewMgr.h"
#include "world/logistics/PathMoveProxy.h"
#include "world/logistics/TruckView.h"
#include "world/machine/MachineInfo.h"
#include "world/machine/MachineMgr.h"
#include "world/machine/MachineViewMgr.h"
#include "world/office/OfficeViewMgr.h"
#include "world/product/ExcavatorView.h"
#include "world/product/ProductViewMgr.h"
#include "world/scene/WorldMgr.h"
#include "world/upgrade/MachineUpgradeWindow.h"

namespace ham {
namespace {

// Asks for the view on each call, so the result follows a world switch or a restart. A view has to
// exist, since the pointer is dereferenced unchecked.
OfficeView& Office() {
    return *OfficeViewMgr::Instance().ItemView();
}

// Stops at the first empty slot, which relies on the trucks filling the slots from 0 without a
// gap.
std::vector<TruckView*> Trucks() {
    std::vector<TruckView*> trucks;
    for (int i = 0; Office().GetTruck(i); ++i) trucks.push_back(Office().GetTruck(i));
    return trucks;
}

// Reports a timeout of 120 seconds as false instead of failing by itself, so callers wrap it in an
// assertion.
bool Reach(GameDriver& game, const TruckView* truck, TruckState state) {
    return game.RunUntil([&] { return truck->State() == state; }, 120);
}

/// In path units a second.
float MeasureSpeed(GameDriver& game, const TruckView* truck) {
    constexpr float kTime = 0.25f;
    const float from = truck->CarDis();
    // Measuring costs a quarter of a second of game time, and the truck has to drive freely for
    // all of it. One that goes from 20 to 21 meanwhile has a speed of 4.
    game.Run(kTime);
    return (truck->CarDis() - from) / kTime;
}

int ShownCarcasses() {
    const auto all = Scene::Instance().Root()->GetAllBelow<PathMoveProxy>();
    return static_cast<int>(std::ranges::count_if(all, &PathMoveProxy::IsRunning));
}

TEST(Truck, WaitsForACarcassAndHurriesItToTheHall) {
    GameDriver game{AfterTutorial()};
    TruckView* truck = Office().GetTruck(0);
    const Node& node = *truck->GetNode();
    game.Step(2);
    const float emptySpeed = MeasureSpeed(game, truck);

    ASSERT_TRUE(Reach(game, truck, TruckState::Loading));
    EXPECT_NEAR(node.Position().x, -5, 0.1);
    game.Run(1);
    EXPECT_TRUE(node.Find("car_slider")->IsActive());

    ASSERT_TRUE(Reach(game, truck, TruckState::ToTransport));
    EXPECT_FALSE(node.Find("car_slider")->IsActive());
    // Kept from here on so that, after the unloading, the hall's meat can be compared with the
    // very node that the truck carried.
    Node* cargo = truck->TargetPig()->GetNode();
    EXPECT_TRUE(cargo->IsWithin(&node));
    EXPECT_NEAR(MeasureSpeed(game, truck), 2 * emptySpeed, 0.01);

    ASSERT_TRUE(Reach(game, truck, TruckState::Exit));
    EXPECT_LT(glm::distance(node.Position(), Office().DownPos()), 0.2f);
    EXPECT_EQ(MachineViewMgr::Instance().GetMeat(), cargo);
    EXPECT_TRUE(Reach(game, truck, TruckState::Loading));
}

TEST(Truck, WaitsAtAStationWhoseCountIsAheadOfItsLines) {
    GameDriver game{AfterTutorial()};
    ExcavatorView& station = *ProductViewMgr::Instance().GetFirstExcavator();
    const TruckView* truck = Office().GetTruck(0);

    // With its pen kept empty, the station goes on counting carcasses that never come.
    const auto starve = [&] {
        while (auto pig = station.Pen().Select()) pig->ClearData();
        // The predicate clears the pen whenever it is asked, so no carcass lives long enough to be
        // loaded while the wait goes on.
        return station.IsFull();
    };
    ASSERT_TRUE(game.RunUntil(starve, 200));
    EXPECT_THAT(station.Lines().Counts(), testing::Each(0));
    // The truck stands where it would load, at x = -5, but has not changed to Loading: a full
    // count does not start the loading without a carcass. One carcass put into the pen then sets
    // it free.
    EXPECT_EQ(truck->State(), TruckState::ToExcavator);
    EXPECT_NEAR(truck->GetNode()->Position().x, -5, 0.1);
    EXPECT_TRUE(station.IsOnAim());

    station.Pen().CreatePig();
    ASSERT_TRUE(Reach(game, truck, TruckState::ToTransport));
    EXPECT_TRUE(truck->TargetPig()->GetNode()->IsWithin(truck->GetNode()));
}

TEST(Truck, AFleetTakesTurnsWithoutJumpingOrColliding) {
    // Three stations that cannot keep up, and then lanes that cannot.
    for (const int stunSpeed : {1, 100}) {
        SCOPED_TRACE(stunSpeed);
        GameDriver game{AfterTutorial()
                            .With("1_TruckCount", 4)
                            .With("1_TruckSpeed", 30)
                            .With("1_ExcavatorCount", 3)
                            .With("1_ExcavatorSpeed", stunSpeed)};
        const std::vector<TruckView*> trucks = Trucks();
        std::map<TruckView*, Vec3> last;
        std::set<TruckView*> unloaded;
        // 10800 steps, which is three minutes at 60 frames a second.
        for (int frame = 0; frame < 60 * 180; ++frame) {
            game.Step();
            for (TruckView* truck : trucks) {
                const Vec3 at = truck->GetNode()->Position();
                // On the first sight of a truck try_emplace stores its present position, so the
                // distance is 0. Later it leaves the stored one alone and gives the position of
                // the frame before.
                ASSERT_LT(glm::distance(at, last.try_emplace(truck, at).first->second), 1) << frame;
                last[truck] = at;
                if (truck->State() == TruckState::Unloading) unloaded.insert(truck);
                for (TruckView* other : trucks) {
                    if (other == truck) continue;
                    ASSERT_GT(glm::distance(at, other->GetNode()->Position()), 4.3f) << frame;
                }
            }
        }
        EXPECT_EQ(unloaded.size(), 4u);
    }
}

TEST(Truck, WaitsAtThePathsEndWhileThePeelLanesAreFull) {
    GameDriver game{FullyUpgraded().With("1_PeelCount", 1).With("1_PeelSpeed1", 1)};
    const auto isFull = [] { return MachineViewMgr::Instance().PeelMaxCheck(); };
    // All three must hold: the lanes are full, the truck is still on its way to the hall, and less
    // than 0.1 of the path is left. Without the last, any loaded truck on the road would count as
    // held.
    const auto isHeld = [&] {
        const TruckView* head = Office().GetTruck(0);
        return isFull() && head->State() == TruckState::ToTransport &&
               head->CarDis() > Office().TruckPath().Length() - 0.1f;
    };
    ASSERT_TRUE(game.RunUntil(isHeld, 300));

    const TruckView* truck = Office().GetTruck(0);
    ASSERT_TRUE(game.RunUntil([&] { return !isHeld(); }));
    // Shows that the hold ended because a lane opened, and not because the truck went on while
    // they were full.
    EXPECT_FALSE(isFull());
    game.Step();
    EXPECT_EQ(truck->State(), TruckState::Unloading);
}

TEST(Truck, ATapBoostsItForASecondAndCountsForMissions) {
    GameDriver game{AfterTutorial().With("1_TruckCount", 1)};
    TruckView* truck = Office().GetTruck(0);
    ASSERT_TRUE(Reach(game, truck, TruckState::Loading));
    // The camera is moved while the truck stands still to load, so that it is in view when it
    // drives off and is tapped.
    PanTo(game, truck->GetNode()->Position());
    ASSERT_TRUE(Reach(game, truck, TruckState::ToTransport));
    const float speed = MeasureSpeed(game, truck);

    BusSpy spy{SendType::MissionValueAdd};
    game.Tap(truck->GetNode());
    EXPECT_THAT(spy.Take(), testing::ElementsAre(BusSpy::Heard{SendType::MissionValueAdd, 300}));
    EXPECT_NEAR(MeasureSpeed(game, truck), 2 * speed, 0.01);
    EXPECT_TRUE(truck->GetNode()->Find("Trails")->IsActive());

    // The measurement before this took 0.25 seconds, so 1.05 seconds have passed since the tap and
    // the boost of one second is over.
    game.Run(0.8f);
    EXPECT_NEAR(MeasureSpeed(game, truck), speed, 0.01);
    EXPECT_FALSE(truck->GetNode()->Find("Trails")->IsActive());
}

TEST(TotalSpeedUp, HurriesStationsTrucksAndConveyorsForTwoMinutes) {
    GameDriver game{AfterTutorial()};
    ADUpMgr& offers = ADUpMgr::Instance();
    const ExcavatorView* station = ProductViewMgr::Instance().GetFirstExcavator();
    const TruckView* truck = Office().GetTruck(0);
    const double start = Time::Now();

    offers.StartTotalSpeedUp(3);
    EXPECT_EQ(station->Speed(), 3);
    EXPECT_TRUE(truck->GetNode()->Find("Trails")->IsActive());
    EXPECT_EQ(offers.CountSpeedMul(ADUpType::TruckUp, true, false), 3) << "a tap adds nothing";
    // The boosts add up instead of multiplying: a tap's 2 and the offer's 3 make 5, not 6.
    EXPECT_EQ(offers.CountSpeedMul(ADUpType::TruckUp, true, true), 2 + 3);
    MachineMgr::Instance().GetData(MachineDataType::ProductSpeed)->TryUpgrade(true);
    EXPECT_EQ(MachineViewMgr::Instance().ItemView()->Stations().GetStation(0).ProductSpeed(), 4);

    game.Run(0.5f);
    const Node* badge = game.Find<MainWindow>("Root/Top/TopLayout/AD_Up/Content/TotalUpTime");
    EXPECT_TRUE(badge->IsActiveInScene());
    // Half a second in, 119.5 seconds are left, and the clock drops the fraction.
    EXPECT_EQ(game.Text(badge->Find("Time/Text")), "01:59");

    ASSERT_TRUE(Reach(game, truck, TruckState::Loading));
    const double loadingStart = Time::Now();
    ASSERT_TRUE(Reach(game, truck, TruckState::ToTransport));
    // Loading takes four seconds at normal speed, a third of that under the triple boost.
    EXPECT_NEAR(Time::Now() - loadingStart, 4.0 / 3, 0.05);

    ASSERT_TRUE(game.RunUntil([&] { return station->Speed() == 1; }, 130));
    EXPECT_NEAR(Time::Now() - start, 120, 0.1);
    EXPECT_FALSE(badge->IsActive());
}

TEST(Truck, TheBubbleSellsTrucksThatParkInTheirBaysUntilTheDepotIsFull) {
    GameDriver game{AfterTutorial()};
    CurrencyMgr::Instance().AddCoin(1e30);
    const Node* button = Office().GetNode()->Find("Unlock/Canvas/Image/Btn");

    // The first truck starts at 20 on the path, as the tutorial test below shows, and the bays
    // follow five units apart. The distance is read right after the tap, before the new truck has
    // had time to drive off.
    for (const float bay : {15.0f, 10.0f, 5.0f}) {
        Send::SendMsg(SendType::GoToMissionTarget, MissionType::TruckCount);
        game.Run(1.2f);
        game.Tap(button);
        EXPECT_EQ(Trucks().back()->CarDis(), bay);
        game.Run(1.2f);
    }
    EXPECT_EQ(Trucks().size(), 4u);
    EXPECT_FALSE(button->IsActiveInScene());
}

TEST(Office, ATapOnItOpensTheHallsWindow) {
    GameDriver game{AfterTutorial()};
    // Has to come before the tap, because the screen position is worked out from the camera as it
    // then stands.
    PanTo(game, Office().Center()->Position());
    game.Tap(Camera::Main()->WorldToScreen(Office().GetNode()->Find("office/Coin")->Position()));
    EXPECT_TRUE(game.IsOpen<MachineUpgradeWindow>());
}

TEST(Truck, StandsStillWhileTheTutorialTalks) {
    GameDriver game;
    game.Run(5);
    EXPECT_EQ(Office().GetTruck(0)->CarDis(), 20);
}

/// The first world's carcasses on their way to the hall, from the stun stations and the zip line:
/// counted at a station (also while a truck loads them), aboard a truck, or on the zip line.
int CarcassesOnTheirWay() {
    int carcasses = 0;
    const ProductView& intake = *ProductViewMgr::Instance().ItemView();
    for (int i = 0; const ExcavatorView* station = intake.GetExcavator(i); ++i) {
        carcasses += station->CurProductCount();
    }
    for (const TruckView* truck : Trucks()) {
        const PathMoveProxy* cargo = truck->TargetPig();
        // A truck that is still loading is left out, because the station counts that carcass. The
        // check of the parent leaves out a target that is not aboard. The condition adds 1 or 0.
        carcasses += truck->State() != TruckState::Loading && cargo &&
                     cargo->GetNode()->IsWithin(truck->GetNode());
    }
    return carcasses + static_cast<int>(AutoAreaViewMgr::Instance().ItemView()->MoveList().size());
}

TEST(Truck, AWorldSwitchEndsATripAtAnyStage) {
    for (const TruckState stage :
         {TruckState::Loading, TruckState::ToTransport, TruckState::Unloading, TruckState::Exit}) {
        SCOPED_TRACE(static_cast<int>(stage));
        GameDriver game{AfterTutorial()};
        TruckView* truck = Office().GetTruck(0);
        // Starts from a fresh loading, so that the stage awaited next belongs to a trip whose
        // beginning was seen.
        ASSERT_TRUE(Reach(game, truck, TruckState::Loading));
        ASSERT_TRUE(Reach(game, truck, stage));
        game.Step(3);

        BusSpy spy{SendType::AddUnloadTruck};
        const MachineInfo& hall = *MachineMgr::Instance().GetInfo(1);
        // Taken before the switch, with four pieces for each carcass still outside. The switch
        // must move them all into the hall's count: 4 pieces inside and two carcasses outside make
        // 12 afterwards.
        const int meat = hall.MeatCount() + 4 * CarcassesOnTheirWay();
        ASSERT_GT(meat, 0);
        WorldMgr::Instance().ChangeWorld(2);
        EXPECT_EQ(ShownCarcasses(), 0);
        EXPECT_EQ(hall.MeatCount(), meat) << "all to come in by the door";
        game.Run(5);
        EXPECT_THAT(spy.Take(), testing::IsEmpty());

        WorldMgr::Instance().ChangeWorld(1);
        ASSERT_TRUE(game.RunUntil([] { return Office().GetTruck(0); }));
        // The truck is the same object as before, so anything left over from the broken trip would
        // show: its place for the carcass must be empty now and hold exactly one at the next
        // unloading.
        ASSERT_EQ(Office().GetTruck(0), truck);
        EXPECT_EQ(truck->GetNode()->Find("PigPos")->ChildCount(), 0);
        ASSERT_TRUE(Reach(game, truck, TruckState::Unloading));
        EXPECT_EQ(truck->GetNode()->Find("PigPos")->ChildCount(), 1);
    }
}

// The pieces of meat of every carcass that has left a stun station or come down the zip line:
// those still on their way, those in the hall, and those that have left it as stock.
class MeatLedger {
public:
    MeatLedger() { Listen(); }

    // Turns the messages heard since the last call into pieces, 60 of stock into 4, and adds them
    // for good; Take empties the spy, so none is added twice. With 8 pieces in stock, 6 in the
    // hall and two carcasses outside the total is 8 + 6 + 4 * 2 = 22.
    int Total() {
        for (const auto& [type, amount] : m_spy->Take()) m_stock += amount / kStockPerPiece;
        return m_stock + MachineMgr::Instance().GetInfo(1)->MeatCount() +
               kPiecesPerCarcass * CarcassesOnTheirWay();
    }
    // As of the last call of Total, which is what brings in the messages heard since.
    int Stock() const { return m_stock; }
    /// After a restart, which may have lost what came after the last save.
    void Restarted(int stock) {
        m_stock = stock;
        Listen();
    }

private:
    static constexpr int kStockPerPiece = 15;
    static constexpr int kPiecesPerCarcass = 4;

    // Replaces the spy, and with it goes whatever the old one had heard but Total had not yet
    // taken.
    void Listen() { m_spy.emplace({SendType::AddMachineProductCount}); }

    std::optional<BusSpy> m_spy;
    int m_stock = 0;
};

TEST(Carcasses, ABusyPlantLosesNoneOnTheirWayToTheHallAndCountsNoneTwiceOverSwitchesAndQuits) {
    GameSetup setup = AfterTutorial()
                          .With("WORLD_UNLOCK_KEY_2", 1)
                          .With("1_ExcavatorCount", 3)
                          .With("1_ExcavatorCapacity", 45)
                          .With("1_TruckCount", 4)
                          .With("1_TruckSpeed", 20)
                          .With("1_PeelCount", 3)
                          .With("1_CutCount", 3)
                          .With("1_PeelSpeed1", 35)
                          .With("1_CutSpeed1", 35)
                          .With("1_RigSpeed", 50)
                          .With(Util::GetSaveKey("{0}_AutoAreaUnlock", 1), 1);
    setup.frameTime = 0.1f;
    GameDriver game{setup};
    MeatLedger ledger;
    int onTheirWay = 0;
    for (int turn = 0; turn < 32; ++turn) {
        SCOPED_TRACE(turn);
        // The pause between interruptions varies from 45.3 to 120.8 seconds, so that they hit the
        // plant at different moments of its work.
        game.Run(45.3f + 15.1f * static_cast<float>(turn % 6));
        int before = ledger.Total();
        onTheirWay += CarcassesOnTheirWay();
        // Three turns in four switch worlds. The others go through the four ways to restart in
        // order, so 32 turns make 24 switches and two restarts of each kind.
        if (turn % 4 != 3) {
            WorldMgr::Instance().ChangeWorld(2);
            game.Run(2);
            WorldMgr::Instance().ChangeWorld(1);
        } else {
            switch (turn / 4 % 4) {
                case 0: game.RestartAfter(); break;
                case 1: {
                    // What comes after the pause is lost with the kill.
                    game.PauseFor({});
                    // No time has run since Total was called, so this is the stock as it stood at
                    // the pause, the state that comes back after the kill.
                    const int stock = ledger.Stock();
                    game.Run(6);
                    game.KillAndRestart();
                    ledger.Restarted(stock);
                    break;
                }
                case 2:
                    // The carcasses saved at the pause come in, and are saved again at the quit.
                    game.PauseFor({});
                    game.Run(6);
                    // The six seconds since the pause may have brought new carcasses from the
                    // stations, and the quit saves them, so the total to compare with has to be
                    // taken again.
                    before = ledger.Total();
                    game.RestartAfter();
                    break;
                default: game.CrashAndRestart();
            }
            // After the other restarts the count carries on and only the spy is renewed. The kill
            // has already gone back to its earlier count above.
            if (turn / 4 % 4 != 1) ledger.Restarted(ledger.Stock());
        }
        EXPECT_EQ(ledger.Total(), before) << CarcassesOnTheirWay() << " on their way";
    }
    // Summed over all turns, so that the test cannot pass on a plant in which hardly anything was
    // under way when it was interrupted.
    EXPECT_GE(onTheirWay, 40) << "a busy plant";
}

}  // namespace
}  // namespace ham
