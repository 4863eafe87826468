/*
 * Plays the processing hall in a driven game and checks both what the scene shows and what reaches
 * the stock. A test builds a GameDriver from a setup, delivers carcasses and lets game time run; a
 * carcass passes through Peel, OutPeel, Cut and OutCut to Idle, and TimeUntil waits for these
 * states. The managers are reached through Instance(), so the GameDriver has to exist before
 * helpers such as InHall or DeliverCarcass are called. Stock is observed as AddMachineProductCount
 * messages, which a BusSpy collects until Take empties it.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/motion/Path.h"
#include "engine/ui/Image.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/Send.h"
#include "progression/tutorial/TutorialMgr.h"
#include "support/BusSpy.h"
#include "support/Carcasses.h"
#include "support/Plant.h"
#include "world/camera/CameraViewMgr.h"
#include "world/logistics/SimpleMoveProxy.h"
#include "world/machine/MachineMgr.h"
#include "world/upgrade/MachineUpgradeWindow.h"

namespace ham {
namespace {

using Heard = std::vector<BusSpy::Heard>;
// The parentheses choose the vector's count-and-value constructor: four equal messages of 15 each,
// so a whole carcass is worth 4 * 15 = 60 of stock.
const Heard kFourPieces(4, {SendType::AddMachineProductCount, 15});

/// Without trucks, only the carcasses that a test delivers reach the hall.
GameSetup QuietHall() {
    return WithoutTrucks();
}

/// The same, with a hundred levels of each lane speed.
GameSetup QuietHallWithFastLanes() {
    GameSetup setup = QuietHall();
    std::string table =
        "-\nIndex\tMachineDataType\tBaseCost\tDefaultLv\tMaxLv\tIconStr\tDesc\tMissionType\n";
    // The index is raised before it is printed, so the rows are numbered 1 to 4, and the first
    // begins with 1, PeelCount, 1, 1, 100. The assignment below replaces the asset as a whole, so
    // these four types are the whole table.
    for (int index = 0; const char* type : {"PeelCount", "CutCount", "PeelSpeed1", "CutSpeed1"}) {
        table += fmt::format("{}\t{}\t1\t1\t100\t-\t-\tNull\n", ++index, type);
    }
    setup.assets["refdata/machine.txt"] = table;
    return setup;
}

// Looks the path up in the view that is current at the time of the call. After a world switch the
// same path is searched for in the new view, while a node found earlier still belongs to the old
// one.
Node* InHall(std::string_view path) {
    return MachineViewMgr::Instance().ItemView()->GetNode()->Find(path);
}

/// The seconds that pass until the carcass is in that state.
double TimeUntil(GameDriver& game, const PathMoveProxy* carcass, PathState state) {
    const double start = Time::Now();
    // A timeout fails the test without ending it, and the elapsed time is returned all the same.
    // The comparison is with one exact state, so callers must ask for states in the order in which
    // the carcass passes them; one that it has already left would be waited for in vain.
    EXPECT_TRUE(game.RunUntil([&] { return carcass->State() == state; }, 200)) << ToText(state);
    return Time::Now() - start;
}

// Time also runs after the last delivery: nine carcasses at 1.6 seconds take 14.4 seconds, and the
// first is that far on its way when the list comes back, in order of delivery.
std::vector<PathMoveProxy*> DeliverMany(GameDriver& game, int count, float interval) {
    std::vector<PathMoveProxy*> carcasses;
    for (int i = 0; i < count; ++i) {
        carcasses.push_back(DeliverCarcass());
        game.Run(interval);
    }
    return carcasses;
}

// The straight line between two carcasses, which equals their spacing along a path only where that
// path is straight.
float Gap(const PathMoveProxy* a, const PathMoveProxy* b) {
    return glm::distance(a->GetNode()->Position(), b->GetNode()->Position());
}

// The seconds that peeling or cutting one carcass takes at the level in force when this is called:
// 20 at a speed value of 0, 16 at 0.25 and 10 at 1.
double WorkTime(MachineDataType speed) {
    return 20 / (1 + MachineMgr::Instance().CurMachineInfo()->GetValue(speed));
}

TEST(ProcessingHall, TurnsACarcassIntoFourPiecesOfStockAtAnyFrameRate) {
    for (const float frameTime : {1.0f / 60, 0.1f}) {
        GameDriver game{QuietHall().With("1_PeelSpeed1", 20)};
        game.SetFrameTime(frameTime);
        BusSpy stock{SendType::AddMachineProductCount};
        EXPECT_FALSE(InHall("Model/smelter/SmokeFX")->IsActive());

        const PathMoveProxy* carcass = DeliverCarcass();
        TimeUntil(game, carcass, PathState::Peel);
        const double peelTime = WorkTime(MachineDataType::PeelSpeed1);
        // With half of the work time gone the bar must stand near 0.5. The last frame may
        // overshoot the half, hence the margin of 0.03 below.
        game.Run(static_cast<float>(peelTime / 2));
        const Node* bar = InHall("PeelMachine/Machine0/unlock/Fill");
        EXPECT_TRUE(bar->IsActiveInScene());
        EXPECT_NEAR(bar->Find("imgFill")->Get<Image>()->FillAmount(), 0.5, 0.03);

        TimeUntil(game, carcass, PathState::Cut);
        EXPECT_FALSE(bar->IsActive());
        // The clock starts in the frame that saw Cut, so this measures the cutting alone. The
        // margin of 0.25 seconds is more than two frames of the slower run, at 0.1 seconds each.
        EXPECT_NEAR(TimeUntil(game, carcass, PathState::OutCut),
                    WorkTime(MachineDataType::CutSpeed1), 0.25);
        EXPECT_GT(InHall("RubbishPath/Chute0")->ChildCount(), 0);

        TimeUntil(game, carcass, PathState::Idle);
        EXPECT_EQ(stock.Take(), kFourPieces);
        EXPECT_TRUE(InHall("Model/smelter/SmokeFX")->IsActive());
        EXPECT_EQ(InHall("Pig")->ChildCount(), 0);
        EXPECT_EQ(InHall("RubbishPath/Chute0")->ChildCount(), 0);
    }
}

TEST(ProcessingHall, EveryLaneCarriesItsCarcassWithoutAJump) {
    GameDriver game{QuietHall().With("1_PeelCount", 3).With("1_CutCount", 3)};
    const auto carcasses = DeliverMany(game, 3, 0.5f);
    std::vector<Vec3> last;
    for (const PathMoveProxy* carcass : carcasses) last.push_back(carcass->GetNode()->Position());

    float longestStep = 0;
    // The predicate is also the probe: whenever it is asked, std::exchange stores the new position
    // and hands back the previous one, so each step is measured once. The run ends when all three
    // carcasses are in Cut at the same moment, which three lanes and deliveries half a second
    // apart make possible.
    EXPECT_TRUE(game.RunUntil([&] {
        for (size_t i = 0; i < last.size(); ++i) {
            const Vec3 now = carcasses[i]->GetNode()->Position();
            longestStep = std::max(longestStep, glm::distance(std::exchange(last[i], now), now));
        }
        return std::ranges::count(carcasses, PathState::Cut, &PathMoveProxy::State) == 3;
    }));
    EXPECT_LT(longestStep, 0.2f);
}

TEST(ProcessingHall, SendsEachCarcassToTheShortestOpenLane) {
    GameDriver game{QuietHall().With("1_PeelCount", 2)};
    std::vector<int> lanes;
    for (const auto* carcass : DeliverMany(game, 9, 1.6f)) lanes.push_back(carcass->PathIndex());
    // A tie goes to lane 1, so the odd deliveries go there and the even ones fill up lane 0. After
    // nine the lanes hold five and four and one place is still open; the tenth takes it, and the
    // check below turns true.
    EXPECT_EQ(lanes, (std::vector{1, 0, 1, 0, 1, 0, 1, 0, 1}));
    EXPECT_FALSE(MachineViewMgr::Instance().PeelMaxCheck());

    DeliverMany(game, 1, 1.6f);
    EXPECT_TRUE(MachineViewMgr::Instance().PeelMaxCheck());
    EXPECT_TRUE(game.RunUntil([] { return !MachineViewMgr::Instance().PeelMaxCheck(); }));
}

TEST(ProcessingHall, TakesEveryCarcassOfTrucksThatComeTogetherAndQueuesThem) {
    GameDriver game{QuietHall()};
    // A braced list is evaluated from left to right, so the array is in order of delivery: the
    // second carcass comes 0.1 seconds after the first, the third half a second after the second.
    const std::array carcasses{DeliverMany(game, 1, 0.1f)[0], DeliverMany(game, 1, 0.5f)[0],
                               DeliverCarcass()};
    game.Run(15);
    EXPECT_EQ(carcasses[0]->State(), PathState::Peel);
    EXPECT_NEAR(Gap(carcasses[0], carcasses[1]), 1.5f, 0.05f);
    EXPECT_NEAR(Gap(carcasses[1], carcasses[2]), 1.5f, 0.1f);

    TimeUntil(game, carcasses[1], PathState::Peel);
    // A tenth of a second after the second carcass reaches the peeler, the third is again 1.5
    // behind it. The queue therefore has to move up together; a follower that set off late would
    // still show a wider gap.
    game.Run(0.1f);
    EXPECT_NEAR(Gap(carcasses[1], carcasses[2]), 1.5f, 0.05f);
}

TEST(ProcessingHall, ACarcassPeeledWhileTheCutLanesAreFullIsCutAtOnce) {
    // Peeling runs at level 100 while cutting stays at the table's default level of 1, so
    // carcasses that come four seconds apart pile up before the cutter. The fourth then spends
    // over ten seconds in Cut, and the fifth, which had to wait, less than a tenth of a second.
    GameDriver game{QuietHallWithFastLanes().With("1_PeelSpeed1", 100)};
    const auto carcasses = DeliverMany(game, 5, 4);
    TimeUntil(game, carcasses[3], PathState::Cut);
    EXPECT_GT(TimeUntil(game, carcasses[3], PathState::OutCut), 10);
    TimeUntil(game, carcasses[4], PathState::Cut);
    EXPECT_LT(TimeUntil(game, carcasses[4], PathState::OutCut), 0.1);
}

TEST(ProcessingHall, AZipLineCarcassCutsInAndTheNextWaitsForRoom) {
    GameDriver game{QuietHall()};
    const Path* zip = game.Spawn("Path: [[-24.1, 2, 33.4], [-19.1, 2, 33.4]]")->Get<Path>();
    // Puts a pooled carcass at the start of the zip line. The path is set before the state, so
    // that AuToMove begins with a path to move along.
    const auto send = [&] {
        Node* node = PooledCarcass();
        node->SetActive(true);
        auto* carcass = node->Get<PathMoveProxy>();
        carcass->SetPath(zip, 0, 0);
        carcass->FreshState(PathState::AuToMove);
        return carcass;
    };

    const auto trucked = DeliverMany(game, 2, 1.6f);
    const PathMoveProxy* first = send();
    TimeUntil(game, first, PathState::Peel);
    // The zip line carcass set off after both trucked ones and yet is peeled before them, so they
    // stand at places 1 and 2 of the queue behind it.
    EXPECT_EQ(trucked[0]->Index(), 1);
    EXPECT_EQ(trucked[1]->Index(), 2);

    game.Run(9);
    const PathMoveProxy* second = send();
    game.Run(5);
    EXPECT_EQ(second->State(), PathState::AuToMove);
    // The zip line ends at x = -19.1, and a carcass that finds no room stops one queue spacing of
    // 1.5 short of it: -19.1 - 1.5 = -20.6.
    EXPECT_NEAR(second->GetNode()->Position().x, -20.6f, 0.01f);
    TimeUntil(game, second, PathState::Peel);
}

/// The stage of a carcass at which a world switch comes, and how long into it.
constexpr std::pair<PathState, float> kSwitchMoments[] = {{PathState::Idle, 0.8f},
                                                          {PathState::Peel, 9.0f},
                                                          {PathState::Cut, 7.0f},
                                                          {PathState::OutCut, 2.5f}};

TEST(ProcessingHall, AWorldSwitchEndsAllWorkAndThePoolHandsBackAFreshCarcass) {
    for (const auto& [stage, delay] : kSwitchMoments) {
        SCOPED_TRACE(ToText(stage));
        GameDriver game{QuietHall()};
        const Node* oldHall = MachineViewMgr::Instance().ItemView()->GetNode();
        const PathMoveProxy* carcass = DeliverCarcass();
        TimeUntil(game, carcass, stage);
        game.Run(delay);
        // Guards the table of moments: if the delay outlasted the stage, the switch would come in
        // another one and the case would prove nothing.
        ASSERT_EQ(carcass->State(), stage);

        // The spy listens from before the switch, so a message that the interrupted work still
        // sent would show up in the empty check further down.
        BusSpy stock{SendType::AddMachineProductCount};
        WorldMgr::Instance().ChangeWorld(2);
        EXPECT_EQ(oldHall->GetBelow<SimpleMoveProxy>(), nullptr);
        // The stun stations have returned theirs too.
        Node* reused = nullptr;
        // Draws from the pool until this very carcass comes out, ten times at most. Should it not
        // turn up, the last one drawn is delivered and the assertion below fails.
        for (int i = 0; i < 10 && reused != carcass->GetNode(); ++i) reused = PooledCarcass();
        ASSERT_EQ(DeliverCarcass(reused), carcass);

        TimeUntil(game, carcass, PathState::Peel);
        // Peeling has to take its full time again. Progress kept from the interrupted trip, such
        // as nine seconds of peeling, would make it shorter.
        EXPECT_GT(TimeUntil(game, carcass, PathState::OutPeel),
                  WorkTime(MachineDataType::PeelSpeed1));
        TimeUntil(game, carcass, PathState::OutCut);
        EXPECT_EQ(stock.Take(), Heard{});
        for (const Node* piece : carcass->GetNode()->Find("PigMeat")->Children()) {
            EXPECT_TRUE(piece->Find("Hook")->IsActiveInScene());
        }
        TimeUntil(game, carcass, PathState::Idle);
        EXPECT_EQ(stock.Take(), kFourPieces);
    }
}

// Empties the spy as it adds up, so a second call returns only what has come in since the first.
int StockIn(BusSpy& spy) {
    int stock = 0;
    for (const auto& [type, amount] : spy.Take()) stock += amount;
    return stock;
}

// Asks both the saved count and the scene, so that a wait for it does not end while a carcass
// still hangs in the hall.
bool HallIsEmpty() {
    return MachineMgr::Instance().CurMachineInfo()->MeatCount() == 0 &&
           InHall("Pig")->ChildCount() == 0;
}

TEST(ProcessingHall, ItsCarcassesComeBackWhenItsWorldIsShownAgainAndGiveAllTheirMeatOnce) {
    for (const auto& [stage, delay] : kSwitchMoments) {
        SCOPED_TRACE(ToText(stage));
        GameDriver game{QuietHall()};
        BusSpy stock{SendType::AddMachineProductCount};
        const auto carcasses = DeliverMany(game, 3, 1.6f);
        TimeUntil(game, carcasses[0], stage);
        game.Run(delay);
        ASSERT_EQ(carcasses[0]->State(), stage);
        const int meat = MachineMgr::Instance().CurMachineInfo()->MeatCount();
        // Three carcasses are worth 180, part of it already stock and the rest still meat. With
        // the first one finished that is 60 + 15 * 8.
        EXPECT_EQ(StockIn(stock) + 15 * meat, 3 * 60);

        WorldMgr::Instance().ChangeWorld(2);
        game.Run(3);
        WorldMgr::Instance().ChangeWorld(1);
        game.Run(3);
        // The division drops a remainder: of 10 pieces, two whole carcasses are expected here,
        // while the stock at the end must still account for all 10.
        EXPECT_EQ(InHall("Pig")->ChildCount(), meat / 4) << "each in by the door";
        ASSERT_TRUE(game.RunUntil(HallIsEmpty, 300));
        EXPECT_EQ(StockIn(stock), 15 * meat);
    }
}

TEST(ProcessingHall, ItsCarcassesOutlastAQuitAndAKillAfterAPauseRepeatsNoMeat) {
    GameDriver game{QuietHall()};
    const auto meat = [] { return MachineMgr::Instance().CurMachineInfo()->MeatCount(); };
    const auto carcasses = DeliverMany(game, 3, 1.6f);
    TimeUntil(game, carcasses[0], PathState::Cut);
    game.RestartAfter();
    // The first carcass was still being cut when the game quit, so no piece had left it and all
    // three come back whole: 3 * 4 = 12.
    EXPECT_EQ(meat(), 12);

    // Held in an optional so that it can be rebuilt after the kill. The new spy starts empty,
    // which drops the stock that was lost together with the unsaved pieces.
    std::optional<BusSpy> stock{std::in_place, {SendType::AddMachineProductCount}};
    ASSERT_TRUE(game.RunUntil([&] { return meat() == 8; }, 120));
    game.PauseFor({});
    const int kept = StockIn(*stock);
    EXPECT_EQ(kept, 60);
    // The pieces that leave now are lost with the kill, and so is the stock that they gave.
    ASSERT_TRUE(game.RunUntil([&] { return meat() < 8; }, 120));
    game.KillAndRestart();
    EXPECT_EQ(meat(), 8);

    stock.emplace({SendType::AddMachineProductCount});
    ASSERT_TRUE(game.RunUntil(HallIsEmpty, 300));
    EXPECT_EQ(kept + StockIn(*stock), 3 * 60);
}

TEST(ProcessingHall, LeadsTheTutorialFromTheTruckToTheFirstMeat) {
    GameDriver game;
    TutorialMgr& tutorial = TutorialMgr::Instance();
    const auto reaches = [&](BaseTutorialState step, float seconds) {
        return game.RunUntil([&] { return tutorial.baseTutorialState() == step; }, seconds);
    };
    // Skips ahead by completing one step after another; the loop ends because each call moves the
    // tutorial on from the step it is given.
    while (tutorial.baseTutorialState() < BaseTutorialState::LoadingTruck) {
        tutorial.NextBaseTutorial(tutorial.baseTutorialState());
    }

    ASSERT_TRUE(reaches(BaseTutorialState::ProductFollow, 120));
    ASSERT_NE(MachineViewMgr::Instance().GetMeat(), nullptr);
    EXPECT_EQ(CameraViewMgr::Instance().TargetTr(), MachineViewMgr::Instance().GetMeat());
    ASSERT_TRUE(reaches(BaseTutorialState::UpgradeMachine, 30)) << "a guided trip is a quick one";
    EXPECT_EQ(CameraViewMgr::Instance().TargetTr(), MachineViewMgr::Instance().GetMachine());
}

TEST(ProcessingHall, ShowsTheModelThatTheSpeedLevelHasEarned) {
    // A new model is due every 25 levels, so the step is the level divided by 25 without its
    // remainder: 24 gives 0, 25 gives 1, 99 gives 3 and 100 gives 4.
    for (const auto& [level, step] : {std::pair{24, 0}, {25, 1}, {99, 3}, {100, 4}}) {
        GameDriver game{QuietHallWithFastLanes().With("1_CutSpeed1", level)};
        for (const Node* model : InHall("CutMachine/Machine0/unlock/Level")->Children()) {
            EXPECT_EQ(model->IsActiveInScene(), model->SiblingIndex() == step) << level;
        }
    }
}

TEST(ProcessingHall, ABubbleBuysTheNextLane) {
    GameDriver game{QuietHall()};
    CurrencyMgr::Instance().AddCoin(1e6);
    // The kind is a std::string because the paths are built with +, which cannot join two
    // character pointers. Machine0 is open from the start, so the bubble stands at Machine1, and
    // buying it brings up the one at Machine2.
    for (const std::string kind : {"PeelMachine", "CutMachine"}) {
        PanTo(game, InHall(kind + "/Machine1")->Position());
        game.Tap(InHall(kind + "/Machine1/lock/MachineUnlock/Canvas/Image/Btn"));
        game.Run(2);
        EXPECT_TRUE(InHall(kind + "/Machine1/unlock")->IsActive());
        EXPECT_FALSE(InHall(kind + "/Machine1/lock")->IsActive());
        EXPECT_TRUE(InHall(kind + "/Machine2/lock")->IsActive());
    }
}

TEST(ProcessingHall, APieceSentByTheOutPathStillReachesTheGrinder) {
    GameDriver game{QuietHall()};
    PathMoveProxy* carcass = DeliverCarcass();
    TimeUntil(game, carcass, PathState::OutCut);
    // Listening starts only once OutCut is reached, and still all four pieces are heard at the
    // end, the diverted one among them and counted once.
    BusSpy stock{SendType::AddMachineProductCount};

    Node* piece = carcass->GetNode()->Find("PigMeat")->Child(0);
    Send::SendMsg(SendType::FreshSkinMove, piece, PathState::Out, carcass);
    game.Step();
    const Vec3 onPath = InHall("Path/outPath/Line1")->Get<Path>()->ClosestPoint(piece->Position());
    EXPECT_LT(glm::distance(piece->Position(), onPath), 0.05f);

    TimeUntil(game, carcass, PathState::Idle);
    EXPECT_EQ(stock.Take(), kFourPieces);
}

TEST(ProcessingHall, MissionsLeadToAWorkingForkliftOrToTheWindow) {
    GameDriver game{QuietHall()};
    ForkliftFleet& fleet = MachineViewMgr::Instance().ItemView()->Forklifts();
    EXPECT_EQ(fleet.GetForklift(1), fleet.GetForklift(0)) << "slot 1 holds the display model";
    EXPECT_EQ(fleet.GetForklift(2), nullptr);

    BusSpy look{SendType::TryCameraLookPos};
    Send::SendMsg(SendType::GoToMissionTarget, MissionType::ClickAcc);
    EXPECT_EQ(look.Take().size(), 1u);

    Send::SendMsg(SendType::GoToMissionTarget, MissionType::ForkliftCount);
    // Gives the camera time to arrive, since the button can be tapped only when it is on screen.
    // The window must still be closed here, or the last check would pass without the BrickPrice
    // mission having opened it.
    game.Run(1.2f);
    EXPECT_TRUE(game.CanTap(InHall("Dispatch/ForkliftUnlock/Canvas/Image/Btn")));
    EXPECT_FALSE(game.IsOpen<MachineUpgradeWindow>());

    Send::SendMsg(SendType::GoToMissionTarget, MissionType::BrickPrice);
    EXPECT_TRUE(game.IsOpen<MachineUpgradeWindow>());
}

TEST(ProcessingHall, TapsOpenTheRowsOfTheMachineOrOfTheHallAroundIt) {
    GameDriver game{QuietHall()};
    // Pans first, because the pixel of a place depends on where the camera stands. The window is
    // closed again and given two seconds, so that the next tap meets the scene and not the window.
    const auto rowsAfterTapAt = [&](Node* place) {
        PanTo(game, place->Position());
        game.Tap(game.PixelOf(place));
        game.SettleWindows();
        EXPECT_TRUE(game.IsOpen<MachineUpgradeWindow>());
        const Node* list = game.Find<MachineUpgradeWindow>("Root/BG/Box_Upgrade/list");
        const auto rows = std::ranges::count_if(list->Children(), [](const Node* row) {
            return row->IsActive() && row->Find("Btn_upgrade");
        });
        game.Tap<MachineUpgradeWindow>("Root/BG/Btn_closed");
        game.Run(2);
        return rows;
    };
    EXPECT_EQ(rowsAfterTapAt(InHall("PeelMachine/Machine0")), 2);
    EXPECT_EQ(rowsAfterTapAt(InHall("CutMachine/Machine0")), 2);
    EXPECT_EQ(rowsAfterTapAt(InHall("Model/smelter")), 5);
    EXPECT_EQ(rowsAfterTapAt(game.Spawn("at: [16, 0, 27]")), 5) << "the office";
}

}  // namespace
}  // namespace ham
