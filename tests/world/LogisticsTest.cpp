/*
 * Plays a simulated game and checks how goods travel from a station's conveyor to its pile, onto a
 * forklift and into a train, and how they turn into coins. A test gives its starting point as
 * saved values, builds a driver from them, runs game time until a state or moment is reached, and
 * then compares views, counters and purse. The small accessors go through singleton managers, so
 * they need a driver to exist first and refer to the game it runs. Several tests interrupt the
 * flow with orders, world switches, quits or kills, and check that the goods still add up.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Particles.h"
#include "engine/ui/Label.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/ToolMgr.h"
#include "monetisation/boosts/DoubleRVMgr.h"
#include "progression/orders/OrderMgr.h"
#include "progression/tutorial/TutorialMgr.h"
#include "support/BusSpy.h"
#include "support/Plant.h"
#include "world/camera/CameraViewMgr.h"
#include "world/logistics/TrainViewMgr.h"
#include "world/machine/MachineMgr.h"
#include "world/machine/MachineViewMgr.h"
#include "world/office/OfficeMgr.h"

namespace ham {
namespace {

using enum ForkliftState;

/// The game with no stock coming from the lanes, so that the only goods are the test's.
class Dispatch : public GameDriver, public Tracked {
public:
    // A delivery message is answered by taking off the most stock a machine can hold, so the
    // amount delivered does not matter. The handler is registered once the base has been
    // constructed, with this object as its owner.
    explicit Dispatch(GameSetup setup) : GameDriver(std::move(setup)) {
        Send::RegisterMsg(SendType::AddMachineProductCount, this, [] {
            MachineMgr::Instance().CurMachineInfo()->MinusSand(MachineInfo::kMaxSandCount, false);
        });
    }
};

// The saved capacity is a level, not a number of goods. It has to be high because a saved count
// above what the station can hold is cut down on loading.
GameSetup WithPile(int count) {
    return AfterTutorial().With("1_StationCapacity", 50).With("Statio_CurItemCount_1_0", count);
}

/// Five stations with as many goods each, and five forklifts, at ten frames a second.
GameSetup BusyPlant(int pile) {
    GameSetup setup = WithPile(pile).With("1_MachineLv", 5).With("1_ForkliftCount", 5);
    // WithPile has already filled station 0 through its literal key, so the loop covers stations 1
    // to 4.
    for (int i = 1; i < 5; ++i) setup.save[Util::GetSaveKey("Statio_CurItemCount", 1, i)] = pile;
    setup.frameTime = 0.1f;
    return setup;
}

MachineView& Hall() {
    return *MachineViewMgr::Instance().ItemView();
}
StationView& Station(int index = 0) {
    return Hall().Stations().GetStation(index);
}
ForkliftView& Forklift() {
    return *MachineViewMgr::Instance().GetFirstForklift();
}
TrainRootView& Yard() {
    return *TrainViewMgr::Instance().CtrlView();
}
OrderInfo& Order() {
    return *OrderMgr::Instance().CurOrderInfo();
}
double Price() {
    return OfficeMgr::Instance().GetData(OfficeDataType::BrickPrice)->GetValue(true);
}

void Grant(MachineDataType type) {
    MachineMgr::Instance().GetData(type)->TryUpgrade(true);
}

// The path must lead to a node that has a Label, as neither lookup is checked.
std::string TextAt(const View& view, std::string_view path) {
    return view.GetNode()->Find(path)->Get<Label>()->Text();
}

// Counts models that are active in the scene, so it tests what is drawn independently of the
// counters kept by the view and the model.
int ShownGoods(const View& view) {
    return static_cast<int>(
        std::ranges::count_if(view.GetNode()->FindTagged("Brick"), &Node::IsActiveInScene));
}

// Adds up the carriages' own counters. These can differ from the models drawn in a carriage,
// because a load is booked on one carriage while its models may land in another.
int GoodsIn(const TrainView& train) {
    int count = 0;
    for (const TrainCarriageView& carriage : train.Carriages()) count += carriage.CurCount();
    return count;
}

bool HasReservation(const TrainView& train) {
    return std::ranges::any_of(train.Carriages(), &TrainCarriageView::InUse);
}

// A hidden train or one still in motion does not count, even if it happens to be at the right
// spot. Pos() belongs to the dock the train holds now, so the answer follows the train when it
// moves up.
bool StandsAtItsDock(const TrainView& train) {
    const Node& node = *train.GetNode();
    return node.IsActiveInScene() && !train.InMove() &&
           glm::distance(node.Position(), train.Pos()) < 0.01f;
}

// Loads 100 at a time, and releases each carriage so that no reservation outlives the helper. A
// failed ASSERT_NE returns from this function only, which avoids the null pointer but lets the
// calling test go on.
void Fill(TrainView& train) {
    while (!train.IsFull()) {
        TrainCarriageView* carriage = train.GetCanUseCarriage();
        ASSERT_NE(carriage, nullptr);
        carriage->Load(1, 100, Vec3{0});
        carriage->Release();
    }
}

// Watches the first forklift only. The result is false if the state does not come up in time, and
// the checks that follow would then look at the wrong moment, hence the nodiscard.
[[nodiscard]] bool RunUntilForklift(GameDriver& game, ForkliftState state) {
    return game.RunUntil([&] { return Forklift().State() == state; });
}

TEST(Stations, MeatBecomesGoodsUnderThePressAndReachesThePileInSixSeconds) {
    Dispatch game{AfterTutorial().With("1_MachineLv", 5)};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Station(i).SetInUse(true);  // keeps the forklift off
        MachineMgr::Instance().GetStation(i)->AddItem();
        // AddItem creates the item's node within the call and appends it, so it is the last child
        // here. The pointer is used only while the item is still on the conveyor.
        const Node* item = Station(i).GetNode()->Children().back();
        const double start = Time::Now();

        ASSERT_TRUE(game.RunUntil([&] { return item->Find("Model")->IsActive(); }));
        EXPECT_NEAR(item->Position().x, Station(i).GetMidPos().x, 0.1);
        EXPECT_NEAR(item->Position().z, Station(i).GetMidPos().z, 0.1);
        EXPECT_EQ(item->ChildCount(), 1) << "the meat is gone";

        ASSERT_TRUE(game.RunUntil([&] { return Station(i).CurItemCount() == 1; }));
        // The six seconds run from AddItem to the pile and so include the wait for the press
        // above.
        EXPECT_NEAR(Time::Now() - start, 6, 0.05);
        EXPECT_EQ(ShownGoods(Station(i)), 1);
        EXPECT_EQ(TextAt(Station(i), "Counter/txtCount"), "1/20");
    }
}

TEST(Stations, AnUpgradeDoesNotCountTheGoodsOnTheConveyorTwice) {
    Dispatch game{AfterTutorial()};
    Station().SetInUse(true);
    for (int i = 0; i < 3; ++i) MachineMgr::Instance().GetStation(0)->AddItem();
    // After one second of a six-second trip the three goods are counted in the model but not yet
    // in the pile. A refresh that copied the model's count would show 3 at once and 6 after they
    // land; the counter must instead go from 0 to 3.
    game.Run(1);
    Grant(MachineDataType::ProductSpeed);
    Grant(MachineDataType::StationCapacity);
    EXPECT_EQ(TextAt(Station(), "Counter/txtCount"), "0/30");
    game.Run(6);
    EXPECT_EQ(TextAt(Station(), "Counter/txtCount"), "3/30");
}

TEST(Forklifts, SellAPileLoadByLoadAndGoHome) {
    Dispatch game{WithPile(8)};
    const Vec3 home = Forklift().GetNode()->Position();
    const double price = OfficeMgr::Instance().GetData(OfficeDataType::BrickPrice)->GetValue(true);
    const double coins = game.Coins();

    // The first load takes 6 of the 8 goods, leaving 2 in both the view and the model. The coins
    // are still unchanged during Unloading; they have arrived by the time the state is Back.
    ASSERT_TRUE(RunUntilForklift(game, Unloading));
    EXPECT_EQ(ShownGoods(Forklift()), 6);
    EXPECT_EQ(Station().CurItemCount(), 2);
    EXPECT_EQ(MachineMgr::Instance().GetStation(0)->CurItemCount(), 2);
    EXPECT_EQ(game.Coins(), coins);

    ASSERT_TRUE(RunUntilForklift(game, Back));
    EXPECT_NEAR(game.Coins() - coins, 6 * price, 0.01);
    EXPECT_EQ(TextAt(Forklift(), "coinCount/txt"), "+" + ToolMgr::ACNum(6 * price));
    EXPECT_EQ(ShownGoods(Forklift()), 0);

    // The doubling starts after the first load is paid, so it affects only the second load of 2.
    // The label then shows the plain price of those 2 goods with the factor beside it.
    DoubleRVMgr::Instance().AddTime();
    ASSERT_TRUE(RunUntilForklift(game, Idle));
    EXPECT_EQ(TextAt(Forklift(), "coinCount/txt"),
              "+" + ToolMgr::ACNum(2 * price) + "<size=30>x2</size>");
    EXPECT_EQ(GoodsIn(Yard().GetTrain(0)), 8);
    EXPECT_LT(glm::distance(Forklift().GetNode()->Position(), home), 0.01f);
}

TEST(Forklifts, ATapDoublesTheSpeedForASecondAndADisplayModelIgnoresIt) {
    Dispatch game{AfterTutorial().With("1_MachineLv", 5).With("Statio_CurItemCount_1_4", 6)};
    const Node* forklift = Forklift().GetNode();
    // Units per second, from the distance covered in half a second. It is measured in a straight
    // line, so a bend in the route would read as a lower speed, and each call uses up half a
    // second of game time.
    const auto speed = [&] {
        const Vec3 from = forklift->Position();
        game.Run(0.5f);
        return 2 * glm::distance(from, forklift->Position());
    };
    BusSpy bus{SendType::MissionValueAdd};

    AimCamera(game, {3, 0, 9});
    ASSERT_TRUE(RunUntilForklift(game, ToStation));
    EXPECT_NEAR(speed(), 3, 0.15);
    TapInScene(game, forklift);
    EXPECT_TRUE(forklift->Find("Trails")->IsActive());
    EXPECT_NEAR(speed(), 6, 0.15);
    // Together with the half second spent in speed() this makes 1.05 seconds since the tap, just
    // past the end of the boost.
    game.Run(0.55f);
    EXPECT_FALSE(forklift->Find("Trails")->IsActive());
    EXPECT_NEAR(speed(), 3, 0.15);
    EXPECT_EQ(
        bus.Take(),
        (std::vector<BusSpy::Heard>{{SendType::MissionValueAdd, int(MissionType::ClickAcc)}}));

    // Only one forklift is owned here, so the last one in the row is a display model. Take() above
    // has emptied the spy, which leaves only this second tap to be heard.
    TapInScene(game, forklift->Parent()->Children().back());
    EXPECT_TRUE(bus.Take().empty());
}

TEST(Dispatch, BubblesSellStationsWithTheirTrainsAndForkliftsUpToTheLast) {
    Dispatch game{AfterTutorial()};
    CurrencyMgr::Instance().AddCoin(1e12);
    // One bubble of each name serves all four purchases, so its position is read again each time
    // before the camera is aimed and the button tapped.
    const auto buy = [&](const std::string& name) {
        const Node* bubble = Hall().Stations().GetNode()->Find(name);
        AimCamera(game, bubble->Position());
        game.Tap(bubble->Find("Canvas/Image/Btn"));
        game.Run(1.1f);
    };
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Station(i).GetNode()->IsActive());
        buy("MachineUnlock");
        EXPECT_TRUE(Station(i).GetNode()->IsActive());
        EXPECT_TRUE(StandsAtItsDock(Yard().GetTrain(i)));

        // A new station brings its train but no forklift: the number of usable forklifts stays at
        // i until the second bubble is bought, and then becomes i + 1.
        EXPECT_EQ(std::ssize(Hall().Forklifts().GetCanUseForklift()), i);
        buy("ForkliftUnlock");
        ASSERT_EQ(std::ssize(Hall().Forklifts().GetCanUseForklift()), i + 1);
        EXPECT_FALSE(Hall().Forklifts().GetForklift(i)->IsModel());
    }
    EXPECT_FALSE(Hall().Stations().GetNode()->Find("MachineUnlock/Canvas")->IsActive());
    EXPECT_FALSE(Hall().Stations().GetNode()->Find("ForkliftUnlock/Canvas")->IsActive());
}

TEST(Trains, AFullTrainLeavesOnlyFromTheFrontAndEachComesBackToItsOwnDock) {
    Dispatch game{AfterTutorial().With("1_MachineLv", 3)};
    TrainView& first = Yard().GetTrain(0);
    TrainView& second = Yard().GetTrain(1);
    TrainView& third = Yard().GetTrain(2);
    EXPECT_FALSE(Yard().GetTrain(3).GetNode()->IsActive());

    // Position 0 is the front. The second train is full but has to stay while the first stands
    // before it; filling the first sets both going, and that lets the third reach position 0.
    Fill(second);
    EXPECT_TRUE(StandsAtItsDock(second));
    Fill(first);
    EXPECT_EQ(second.GetCanUseCarriage(), nullptr) << "it is moving up";

    // The first train is on its way back when the third leaves, and its dock changes again.
    ASSERT_TRUE(game.RunUntil([&] { return third.CurPosID() == 0 && StandsAtItsDock(third); }));
    Fill(third);
    game.Run(20);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Yard().GetTrain(i).CurPosID(), i);
        EXPECT_TRUE(StandsAtItsDock(Yard().GetTrain(i))) << i;
        EXPECT_EQ(GoodsIn(Yard().GetTrain(i)), 0);
    }
}

TEST(Trains, GoodsLandInTheNearestCarriageWithRoomWhicheverIsReserved) {
    Dispatch game{AfterTutorial()};
    TrainView& train = Yard().GetTrain(0);
    const auto cars = train.Carriages();
    // Counts the children of a carriage that have a child of their own, with a ChildCount of zero
    // acting as false.
    const auto shownIn = [](const TrainCarriageView& car) {
        return std::ranges::count_if(car.GetNode()->Children(), &Node::ChildCount);
    };
    const Vec3 besideRear = cars[2].GetNode()->Position() + Vec3{0, 0, 3};

    // All three loads start beside the rear carriage. The first carriage is booked with 6 + 6 = 12
    // goods yet shows none, while the models fill the rear carriage first and then the middle one.
    train.GetCanUseCarriage()->Load(1, 6, besideRear);
    train.GetCanUseCarriage()->Load(1, 6, besideRear);
    train.GetCanUseCarriage()->Load(1, 3, besideRear);
    EXPECT_EQ(cars[0].CurCount(), 12);
    EXPECT_EQ(shownIn(cars[0]), 0);
    EXPECT_EQ(shownIn(cars[1]), 3);
    EXPECT_EQ(shownIn(cars[2]), 8);
}

TEST(Trains, AnEngineSteamsInTheOpenAndNotInTheTunnelOrTheShed) {
    Dispatch game{AfterTutorial()};
    TrainView& train = Yard().GetTrain(0);
    const Node* funnel = train.GetNode()->Find("Engine/Steam");
    const Particles& steam = *funnel->Get<Particles>();
    Fill(train);
    // The engine goes out at high x and is next seen below 0, so the two waits catch it at both
    // ends of its trip. The steam must be off at each and on again at the dock.
    ASSERT_TRUE(game.RunUntil([&] { return funnel->Position().x > 22; }));
    EXPECT_FALSE(steam.IsPlaying());
    ASSERT_TRUE(game.RunUntil([&] { return funnel->Position().x < 0; }));
    game.Step(5);
    EXPECT_FALSE(steam.IsPlaying());
    ASSERT_TRUE(game.RunUntil([&] { return StandsAtItsDock(train); }));
    EXPECT_TRUE(steam.IsPlaying());
}

TEST(Trains, AForkliftWaitsWithItsLoadUntilATrainIsBack) {
    Dispatch game{WithPile(6)};
    ASSERT_TRUE(RunUntilForklift(game, Loading));
    // The only train is filled while the forklift is still loading, so it is away when the load is
    // ready. The final count of 6 shows that the train came back empty and took the whole load.
    Fill(Yard().GetTrain(0));
    ASSERT_TRUE(RunUntilForklift(game, WaitTrain));
    ASSERT_TRUE(RunUntilForklift(game, Back));
    EXPECT_EQ(GoodsIn(Yard().GetTrain(0)), 6);
}

TEST(Trains, AnOrderTakesTheGoodsAndLeavesNoCarriageReserved) {
    for (const ForkliftState state : {Loading, ToOut, Unloading}) {
        SCOPED_TRACE(int(state));
        Dispatch game{WithPile(18)};
        ASSERT_TRUE(RunUntilForklift(game, state));
        Order().AcceptOrder();
        // The extra station brings a second train in the middle of the order. It has to stay
        // hidden like the first, and both must stand at their docks once the order train has gone.
        Grant(MachineDataType::MachineLv);

        ASSERT_TRUE(game.RunUntil([] { return Order().CurBrick() == 12; }));
        // The order counts 12 goods, two loads of 6, in all three cases. When it is accepted
        // during ToOut, one of those loads counts for the order without lying in its train, which
        // leaves 6 there.
        EXPECT_EQ(GoodsIn(Yard().OrderTrain()), state == ToOut ? 6 : 12);
        EXPECT_FALSE(Yard().GetTrain(0).GetNode()->IsActive());
        EXPECT_FALSE(Yard().GetTrain(1).GetNode()->IsActive());

        ASSERT_TRUE(game.RunUntil([] { return Order().State() == OrderState::Done; }));
        game.Run(6);
        EXPECT_FALSE(Yard().OrderTrain().GetNode()->IsActive());
        EXPECT_FALSE(HasReservation(Yard().OrderTrain()));
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(StandsAtItsDock(Yard().GetTrain(i)));
            EXPECT_FALSE(HasReservation(Yard().GetTrain(i)));
        }
    }
}

// The goods on the forks go back to the pile, and the goods on the conveyor come with them.
TEST(Dispatch, AWorldSwitchEndsAllWorkAndTheWorldRunsAgainOnReturnWithAllItsGoods) {
    for (const ForkliftState state : {Loading, WaitTrain, ToOut, Unloading}) {
        SCOPED_TRACE(int(state));
        Dispatch game{WithPile(12).With("WORLD_UNLOCK_KEY_2", 1)};
        if (state == WaitTrain) Fill(Yard().GetTrain(0));
        ASSERT_TRUE(RunUntilForklift(game, state));
        MachineMgr::Instance().GetStation(0)->AddItem();
        const double earned = game.Coins();

        WorldMgr::Instance().ChangeWorld(2);
        // Read after the switch, so this is the second world's purse. Fifteen seconds are more
        // than the conveyor trip takes, and nothing from the first world may be paid into it
        // meanwhile.
        const double coins = game.Coins();
        game.Run(15);
        EXPECT_EQ(game.Coins(), coins);
        EXPECT_EQ(Station().CurItemCount(), 0);

        WorldMgr::Instance().ChangeWorld(1);
        // The 12 goods of the pile, including any that were on the forks, and the one from the
        // conveyor: 13 at once, without waiting for the conveyor.
        EXPECT_EQ(Station().CurItemCount(), 13);
        EXPECT_TRUE(StandsAtItsDock(Yard().GetTrain(0)));
        EXPECT_TRUE(game.RunUntil([&] { return GoodsIn(Yard().GetTrain(0)) == 13; }, 90));
        // An exact sum: a load that was interrupted while unloading must be paid once, not twice
        // and not never.
        EXPECT_EQ(game.Coins(), earned + 13 * Price());
    }
}

/// The first world's goods: counted at its stations, on its forks, and sold.
int GoodsOwned() {
    // Turns coins back into goods sold. This holds only while the price is constant and sales are
    // the only income; rounding removes the floating-point error of the division.
    int goods =
        static_cast<int>(std::lround(CurrencyMgr::Instance().GetCoinWithWorld(1) / Price()));
    MachineInfo& plant = *MachineMgr::Instance().GetInfo(1);
    // GetStation gives null past the last station, which ends the loop.
    for (int i = 0; const StationInfo* station = plant.GetStation(i); ++i) {
        goods += station->CurItemCount();
    }
    // The forks are read from the hall on display, so the first world must be the current one when
    // this is called.
    for (const ForkliftView* forklift : Hall().Forklifts().GetCanUseForklift()) {
        goods += forklift->CurCount();
    }
    return goods;
}

TEST(Dispatch, ABusyPlantLosesNoGoodsAndSellsNoneTwiceOverSwitchesQuitsAndKills) {
    GameSetup setup = WithoutTrucks(BusyPlant(40)).With("WORLD_UNLOCK_KEY_2", 1);
    setup.services.fill = false;  // With no ad to show, none brings a gift: all coins are sales.
    GameDriver game{setup};
    // Five piles of 40 goods. None are added later, so this sum must hold after each interruption.
    const int owned = GoodsOwned();
    ASSERT_EQ(owned, 200);

    int withLoads = 0;
    for (int turn = 0; turn < 12; ++turn) {
        SCOPED_TRACE(turn);
        // The waits cycle through 6.3, 10.4, 14.5, 18.6 and 22.7 seconds while the interruptions
        // cycle through three kinds. As 5 and 3 share no factor, the 12 turns give 12 different
        // pairs.
        game.Run(6.3f + 4.1f * static_cast<float>(turn % 5));
        withLoads += std::ranges::any_of(
            Hall().Forklifts().GetCanUseForklift(),
            [](const ForkliftView* forklift) { return forklift->CurCount() > 0; });
        switch (turn % 3) {
            case 0:
                WorldMgr::Instance().ChangeWorld(2);
                game.Run(2);
                WorldMgr::Instance().ChangeWorld(1);
                break;
            case 1: game.RestartAfter(); break;
            default:
                // What is sold after the pause is lost with the kill, and so are its coins.
                game.PauseFor({});
                game.Run(8);
                game.KillAndRestart();
        }
        EXPECT_EQ(GoodsOwned(), owned);
    }
    // Guards the test itself: interruptions that met only empty forks would prove little, and
    // without sales the sum would hold trivially.
    EXPECT_GE(withLoads, 9);
    EXPECT_GT(game.Coins(), 0);
}

TEST(Dispatch, ALoadPutBackOnAFullPileStaysOverAQuitUntilTheForkliftsTakeIt) {
    GameDriver game{WithoutTrucks()
                        .With("WORLD_UNLOCK_KEY_2", 1)
                        .With("1_ProductSpeed", 100)
                        .With("{0}_MachineSandCount_1", 100)
                        .With("Statio_CurItemCount_1_0", 20)};
    ASSERT_TRUE(RunUntilForklift(game, ToOut));
    // The forklift has taken 6 of 20, leaving 14, and production fills the pile up again while the
    // load is on its way. That leaves no room for the load when the switch puts it back, hence
    // 26/20.
    ASSERT_TRUE(game.RunUntil(
        [] { return MachineMgr::Instance().GetStation(0)->CurItemCount() == 20; }, 5));
    ASSERT_EQ(Forklift().CurCount(), 6);

    WorldMgr::Instance().ChangeWorld(2);
    game.Run(2);
    WorldMgr::Instance().ChangeWorld(1);
    EXPECT_EQ(TextAt(Station(), "Counter/txtCount"), "26/20");
    game.RestartAfter();
    EXPECT_EQ(TextAt(Station(), "Counter/txtCount"), "26/20");
    ASSERT_TRUE(RunUntilForklift(game, Back));
    // 26 less a load of 6. The pile is then exactly full, so production adds nothing to it.
    EXPECT_EQ(TextAt(Station(), "Counter/txtCount"), "20/20");
}

TEST(Dispatch, TheFirstHamLeadsTheTutorialFromThePressToItsSale) {
    using Step = BaseTutorialState;
    Dispatch game{GameSetup{}};
    TutorialMgr& tutorial = TutorialMgr::Instance();
    // Steps through the earlier stages by hand; the goods must not be made before the tutorial has
    // reached Product.
    while (tutorial.baseTutorialState() != Step::Product) {
        tutorial.NextBaseTutorial(tutorial.baseTutorialState());
    }

    MachineMgr::Instance().GetStation(0)->AddItem();
    EXPECT_EQ(tutorial.baseTutorialState(), Step::WaitProductComplete);
    EXPECT_EQ(CameraViewMgr::Instance().TargetTr(), Station().GetNode()->Children().back());
    // Just over the six seconds on the conveyor, so the item has landed.
    game.Run(6.1f);
    EXPECT_EQ(tutorial.baseTutorialState(), Step::Forklift);
    ASSERT_TRUE(RunUntilForklift(game, Back));
    EXPECT_EQ(tutorial.baseTutorialState(), Step::Forklift);
    // The tutorial moves on about a second after the sale, not at the moment the forklift turns
    // back.
    game.Run(1.1f);
    EXPECT_EQ(tutorial.baseTutorialState(), Step::UpgradeOffice);
}

// Orders are sized on the assumption that a forklift delivers a load every 20 seconds.
TEST(Dispatch, TheYardKeepsUpWithFiveBusyForklifts) {
    Dispatch game{BusyPlant(500).With("1_ForkliftCapacity", 5)};
    // Lets the forklifts spread out over their routes before the counting starts.
    game.Run(20);

    BusSpy sales{SendType::AddOrder};
    game.Run(200);
    // One load per forklift in 20 seconds makes 5 * 200 / 20 = 50 messages at the least.
    EXPECT_GE(sales.Take().size(), 5u * 200 / 20);
}

}  // namespace
}  // namespace ham
