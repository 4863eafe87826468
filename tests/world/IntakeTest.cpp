/*
 * Runs the intake's stations without trucks and follows pigs from the pen over the rollers to the
 * hooks. A carcass is tracked by three numbers that part ways for a time: those that exist in the
 * scene, those that hang on the lines, and those that the station counts as ready to fetch. Fetch
 * plays the truck's part, so a test decides when room is made. Run times are chosen around the 27
 * s that one carcass takes at speed level 1. The later tests cover world switches, the pen's pigs,
 * buying, upgrade effects and the strolling worker.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/render/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/Send.h"
#include "monetisation/boosts/ADUpType.h"
#include "progression/tutorial/TutorialMgr.h"
#include "support/Plant.h"
#include "world/office/OfficeMgr.h"
#include "world/product/ExcavatorView.h"
#include "world/product/ProductMgr.h"
#include "world/product/ProductViewMgr.h"
#include "world/scene/AnimationEvent.h"
#include "world/upgrade/ProductUpgradeWindow.h"

namespace ham {
namespace {

// The number in a full pen; a catch takes one out until the pen is filled up again.
constexpr int kPigsInPen = 5;

/// With no truck, so that the test does the fetching.
GameSetup Intake(int speedLv, int capacityLv) {
    GameSetup setup =
        AfterTutorial().With("1_ExcavatorSpeed", speedLv).With("1_ExcavatorCapacity", capacityLv);
    // Replaces the game's table for this run. Its columns are separated by tabs, and a default
    // level of 0 in the last row is what leaves the intake without trucks.
    setup.assets["refdata/product.txt"] =
        "The intake\n"
        "Index\tProductDataType\tBaseCost\tDefaultLv\tMaxLv\tIconStr\tDesc\tMissionType\n"
        "1\tExcavatorCount\t0\t1\t3\tup_stunner\tStations\tExcavatorCount\n"
        "2\tExcavatorSpeed\t0\t1\t100\tup_stun_speed\tSpeed\tExcavatorSpeed\n"
        "3\tExcavatorCapacity\t0\t1\t50\tup_hooks\tHooks\tExcavatorCapacity\n"
        "4\tTruckCount\t0\t0\t4\ticon_truck\tTrucks\tTruckCount\n";
    // An error that this setup is expected to raise, named here so that it is not held against the
    // test.
    setup.expectedErrors = {"RefProductLvCost key:0"};
    return setup;
}

ProductView& Building() {
    return *ProductViewMgr::Instance().ItemView();
}

ExcavatorView& Station(int index = 0) {
    return *Building().GetExcavator(index);
}

Node* Part(std::string_view path) {
    return Station().GetNode()->Find("Model/Model/unlock")->Find(path);
}

// Counts all that hang, also one that the station has not yet counted and so will not give out.
int Hanging() {
    const std::vector<int> counts = Station().Lines().Counts();
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// The default root is looked up at each call, so it is that of the game now running. Hidden nodes,
// and those under a hidden parent, are left out.
std::vector<Node*> Shown(std::string_view name, Node* root = Scene::Instance().Root()) {
    std::vector<Node*> found;
    root->Visit([&](Node& node) {
        if (node.IsActiveInScene() && node.Name() == name) found.push_back(&node);
    });
    return found;
}

int Pigs() {
    return static_cast<int>(Shown("Pig(Clone)", Station().GetNode()).size());
}

int Carcasses() {
    return static_cast<int>(Shown("DiePig(Clone)").size());
}

/// Does what a truck does, at once.
bool Fetch() {
    // The order is a truck's: take a carcass off the line, be rid of it, then tell the station
    // that the unloading is over. Null means that nothing is ready, and the station is then left
    // as it was.
    PathMoveProxy* carcass = Station().Unload();
    if (!carcass) return false;
    carcass->ClearData();
    Station().UnloadComplete();
    return true;
}

void Upgrade(ProductDataType type) {
    ProductMgr::Instance().GetData(type)->TryUpgrade(true);
}

TEST(Intake, StunsUntilTheBarIsHalfFullAndCountsACarcassEvery27Seconds) {
    GameDriver game{Intake(1, 1)};
    const Image& bar = *Station().GetNode()->Find("Fill/imgFill")->Get<Image>();

    // Just short of half of the 27 s: the first pig has been stunned and is missing from the pen.
    game.Run(13);
    ASSERT_EQ(Carcasses(), 1);
    const Node* carcass = Shown("DiePig(Clone)").front();
    EXPECT_NEAR(carcass->Position().z, Part("elecPos")->Position().z - 0.4f, 0.01f);
    EXPECT_EQ(Pigs(), kPigsInPen - 1);

    // At 26 s the carcass hangs and the pen is full again, but the bar has a second to go, so
    // there is nothing to fetch yet.
    game.Run(13);
    EXPECT_EQ(Hanging(), 1);
    EXPECT_EQ(Pigs(), kPigsInPen);
    EXPECT_FALSE(Fetch()) << "it is not counted yet";

    game.Run(2);
    EXPECT_EQ(Station().CurProductCount(), 1);

    // Three carcasses take 81 s, so by 128 s the station is full at its capacity of three. It
    // rests with the bar full and orange.
    game.Run(100);
    EXPECT_EQ(Station().State(), ExcavatorState::Idle);
    EXPECT_EQ(Carcasses(), 3);
    EXPECT_EQ(bar.FillAmount(), 1);
    EXPECT_EQ(bar.GetColor(), Color::FromHex("#FF8900"));

    ASSERT_TRUE(Fetch());
    EXPECT_EQ(bar.FillAmount(), 0);
    // The bar began again from 0 at the fetch, so after 26 s the new carcass hangs as the third
    // but just two are counted.
    game.Run(26);
    EXPECT_EQ(Station().CurProductCount(), 2);
    EXPECT_EQ(Hanging(), 3);
}

TEST(Intake, TheStunnedCarcassKeelsOverOntoItsSideOnTheRollersByTheShockPoint) {
    // The carcass's body reaches this far to each side, and the roller bed this far from its line.
    constexpr float kHalfWidth = 0.6f;
    constexpr float kRollersHalfWidth = 0.85f;
    GameDriver game{Intake(1, 1)};
    ASSERT_TRUE(game.RunUntil([] { return Carcasses() == 1; }));
    const Node* body = Shown("DiePig(Clone)").front()->Find("DiePig/pig");
    // The body's own upward axis in the world: its y is 1 while the pig stands and 0 when it lies
    // on its side.
    const auto back = [body] { return body->Rotation() * Vec3{0, 1, 0}; };
    const auto snout = [body] { return body->Rotation() * Vec3{0, 0, 1}; };

    // It stands and shakes for 0.2 s, and then keels over in 0.5 s at speed 1.
    game.Run(0.15f);
    EXPECT_NEAR(back().y, 1, 1e-5f);
    // Now 0.75 s after the stun, just past the 0.7 s that shaking and falling take together.
    game.Run(0.6f);
    EXPECT_NEAR(back().y, 0, 1e-5f) << "it lies on its side";
    EXPECT_NEAR(snout().y, 0, 1e-5f);
    // The sign matters: at +1 it would lie along the rollers too, but facing the wrong way.
    EXPECT_NEAR(snout().z, -1, 1e-5f) << "along the rollers, towards the hoist";

    const Vec3 middle = body->Position();
    const Vec3 shock = Part("elecPos")->Position();  // on the rollers' top
    // Lying on its side, the body has its middle half its width above what it rests on.
    EXPECT_NEAR(middle.y - shock.y, kHalfWidth, 0.05f) << "it rests on the rollers";
    EXPECT_LT(std::abs(middle.x - Part("enterPos")->Position().x), kRollersHalfWidth);
    // Measured on the ground plane, since the height has been checked already.
    EXPECT_LT(glm::distance(Vec2{middle.x, middle.z}, Vec2{shock.x, shock.z}), 2 * kHalfWidth);
}

TEST(Intake, WorksTwiceAsFastWhileTheTutorialWaitsForTheTruck) {
    GameDriver game;
    using enum BaseTutorialState;
    // The steps are taken in order to reach the one in which the tutorial waits for the truck.
    for (const auto step : {Welcome, UpgradeGrape, WorkerDesc}) {
        TutorialMgr::Instance().NextBaseTutorial(step);
    }
    // At double speed 27 s become 13.5 s, so nothing is counted at 13 s and one is at 14 s.
    game.Run(13);
    EXPECT_EQ(Station().CurProductCount(), 0);
    game.Run(1);
    EXPECT_EQ(Station().CurProductCount(), 1);
}

TEST(Intake, FillsTheLinesThatItsCapacityOpens) {
    // A line holds three. The second opens at level 20 and the third at 40, so each threshold is
    // tested from both sides, and 50 shows that no more are added.
    const std::pair<int, std::vector<int>> cases[] = {
        {19, {3, 0, 0}}, {20, {3, 3, 0}}, {39, {3, 3, 0}}, {40, {3, 3, 3}}, {50, {3, 3, 3}}};
    for (const auto& [level, counts] : cases) {
        SCOPED_TRACE(level);
        GameDriver game{Intake(100, level)};
        game.Run(60);
        EXPECT_EQ(Station().Lines().Counts(), counts);
        // With the lines full and time to spare, the count has caught up with what hangs.
        EXPECT_EQ(Station().CurProductCount(), Hanging());
    }
}

// The template's steps are spread over the table's levels, so either can put the two out of step.
TEST(Intake, ALineGetsItsRailAtTheLevelThatPutsItToUse) {
    GameDriver game{AfterTutorial()};
    // Buys one level at a time up to the last, so that a rail appearing a level too early or too
    // late is caught. At three to a line, room for 6 needs the second rail and room for 9 the
    // third.
    while (!ProductMgr::Instance().GetData(ProductDataType::ExcavatorCapacity)->IsMax()) {
        Upgrade(ProductDataType::ExcavatorCapacity);
        ASSERT_EQ(Part("slide/Step2")->IsActive(), Station().MaxSandCount() >= 6);
        ASSERT_EQ(Part("slide/Step4")->IsActive(), Station().MaxSandCount() >= 9);
    }
}

TEST(Intake, UnloadsTheLongestLineAndClosesTheGap) {
    GameDriver game{Intake(100, 40)};
    game.Run(60);
    // Starts from three on each line. Among equally long lines the first is taken, so the lines go
    // down in turn, and at {2, 2, 2} it is the first one's turn again.
    const std::vector<int> afterEach[] = {{2, 3, 3}, {2, 2, 3}, {2, 2, 2}, {1, 2, 2}};
    for (const std::vector<int>& counts : afterEach) {
        EXPECT_NE(Station().Unload(), nullptr);
        EXPECT_EQ(Station().Lines().Counts(), counts);
        game.Run(1);
    }
}

TEST(Intake, OverlappingCatchesLoseNoPigAndHangNoneTwice) {
    // Long and short frames, since a long one can carry several timers past their ends in the same
    // step.
    for (const float frameTime : {1.0f / 10, 1.0f / 60}) {
        GameDriver game{Intake(100, 40)};
        game.SetFrameTime(frameTime);
        // The boost on top of the highest speed makes one catch begin before the last has ended.
        Send::SendMsg(SendType::ADUpUse, ADUpType::ExcavatorUp, true);
        EXPECT_TRUE(Part("man/Trails")->IsActive());

        int fetched = 0;
        bool hasWaited = false;
        const auto fetchMany = [&] {
            // Two pigs in one slot would mean that a slot was filled while its pig was still
            // there.
            for (const Node* slot : Part("PigPos")->Children()) EXPECT_LE(slot->ChildCount(), 1);
            // Read before the fetch, which lowers the count. A carcass that is counted but cannot
            // be fetched is one that the timer counted before it reached its hook.
            const bool isCounted = Station().CurProductCount() > 0;
            Fetch() ? void(++fetched) : void(hasWaited |= isCounted);
            return fetched == 30;
        };
        ASSERT_TRUE(game.RunUntil(fetchMany, 200));
        // Proves that the run did reach the case it is for; without it the test could pass with no
        // overlap at all.
        EXPECT_TRUE(hasWaited) << "the timer never outran the catches";

        // With the fetching over, the station fills its nine places. The four numbers agree just
        // when no pig was lost and none was hung twice.
        game.Run(60);
        EXPECT_EQ(Station().CurProductCount(), 9);
        EXPECT_EQ(Hanging(), 9);
        EXPECT_EQ(Carcasses(), 9);
        EXPECT_EQ(Pigs(), kPigsInPen);
    }
}

TEST(Intake, TheWorkerWaitsAtAnEmptyPen) {
    GameDriver game{Intake(100, 1)};
    // The pen is emptied once the station is full and idle, so that no catch is under way then.
    ASSERT_TRUE(game.RunUntil([] { return Hanging() == 3 && Station().IsFull(); }));
    game.Run(5);
    while (auto pig = Station().Pen().Select()) pig->ClearData();

    ASSERT_TRUE(Fetch());
    game.Run(20);
    // Two of the three are left and no third comes, though there is room and more than enough time
    // for a catch.
    EXPECT_EQ(Carcasses(), 2);

    // A single new pig is enough to set the waiting worker going again.
    Station().Pen().CreatePig();
    game.Run(20);
    EXPECT_EQ(Hanging(), 3);
}

TEST(Intake, AStationEnlargedWhileIdleWakesAtTheNextUnload) {
    GameDriver game{Intake(100, 19)};
    game.Run(30);
    // Level 20 opens the second line and doubles the room to six, but the idle station does not
    // take notice by itself.
    Upgrade(ProductDataType::ExcavatorCapacity);
    game.Run(30);
    EXPECT_EQ(Station().CurProductCount(), 3);

    ASSERT_TRUE(Fetch());
    // One step is enough to bring the count back to three after the fetch; the other places fill
    // in the time that follows.
    game.Step();
    EXPECT_EQ(Station().CurProductCount(), 3);
    game.Run(40);
    EXPECT_EQ(Station().CurProductCount(), 6);
    EXPECT_EQ(Hanging(), 6);
}

TEST(Intake, OnlyItsOwnHookLiftsACarcass) {
    GameDriver game{Intake(1, 1)};
    Node* hoist = Part("door/Hoist");
    // Waits for the hook to come down to the carcass, the moment at which a message could lift it.
    ASSERT_TRUE(game.RunUntil([&] { return hoist->Find("Hook")->LocalPosition().y < -0.21f; }));
    const Node* carcass = Shown("DiePig(Clone)").front();
    const Vec3 lying = carcass->Position();

    // Each message is wrong in one respect: the first has the right type but another sender, the
    // second the right sender but another type.
    Send::SendMsg(SendType::OnHookDownOver, Part("man"), HookType::Excavator);
    Send::SendMsg(SendType::OnHookDownOver, hoist, HookType::InMachine);
    game.Run(0.5f);
    EXPECT_EQ(carcass->Position(), lying);
    // Shows that the carcass was not stuck: its own hook does lift it.
    game.Run(1);
    EXPECT_EQ(Hanging(), 1);
}

TEST(Intake, AWorldSwitchEndsEveryCatchWhereverItIs) {
    GameDriver game{Intake(100, 40).With("WORLD_UNLOCK_KEY_2", 1)};
    // Each round starts anew in world 1, so the switch falls at a different stage of the work,
    // from the first steps to a station with carcasses on its lines.
    for (const float seconds : {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 12.0f}) {
        SCOPED_TRACE(seconds);
        game.Run(seconds);
        WorldMgr::Instance().ChangeWorld(2);
        // Checked with no frame in between, so the switch itself must clear everything away.
        EXPECT_EQ(Carcasses(), 0);
        EXPECT_TRUE(Shown("Pig(Clone)").empty());

        ASSERT_TRUE(game.RunUntil([] { return Building().ExcavatorCount() == 1; }));
        EXPECT_EQ(Pigs(), kPigsInPen);
        // World 2 works at speed level 1, where 26 s give one carcass that hangs but is not
        // counted. Anything more would be left over from world 1.
        game.Run(26);
        EXPECT_EQ(Station().CurProductCount(), 0);
        EXPECT_EQ(Hanging(), 1);
        EXPECT_EQ(Carcasses(), 1);

        WorldMgr::Instance().ChangeWorld(1);
        ASSERT_TRUE(game.RunUntil([] { return Building().ExcavatorCount() == 1; }));
    }
}

TEST(Intake, PenPigsSeldomStandInEachOther) {
    GameDriver game{Intake(1, 1)};
    int clashes = 0;
    for (int second = 0; second < 600; ++second) {
        game.Run(1);
        const auto pigs = Shown("Pig(Clone)", Part("PigPos"));
        // Five pigs make ten pairs, each looked at once since b stays below a. Over 600 s that is
        // up to 6000 looks, of which fewer than 40 may find two pigs closer than 1.5.
        for (std::size_t a = 0; a < pigs.size(); ++a) {
            for (std::size_t b = 0; b < a; ++b) {
                clashes += glm::distance(pigs[a]->Position(), pigs[b]->Position()) < 1.5f;
            }
        }
    }
    EXPECT_LT(clashes, 40);
}

TEST(Intake, PenPigsWanderWithinReachOfTheirSlots) {
    GameDriver game{Intake(1, 1)};
    // The station is full after 81 s and catches no more, so the pig that is watched stays in the
    // pen.
    game.Run(100);
    const Node* pig = Shown("Pig(Clone)", Part("PigPos")).front();
    Vec3 last = pig->LocalPosition();
    float walked = 0;
    for (int second = 0; second < 60; ++second) {
        game.Run(1);
        const Vec3 now = pig->LocalPosition();
        // The position is relative to the pig's slot, so this bounds how far it strays to each
        // side.
        EXPECT_LE(std::max(std::abs(now.x), std::abs(now.z)), 1);
        // Swaps in the new position and measures from the old one. The sum shows that the pig
        // walks, which the bound alone would not.
        walked += glm::distance(std::exchange(last, now), now);
    }
    EXPECT_GT(walked, 1);
}

TEST(Intake, TheBubbleSellsTheOtherTwoStations) {
    GameDriver game{Intake(1, 1)};
    CurrencyMgr::Instance().AddCoin(1e9);
    const Node* bubble = Building().GetNode()->Find("MachineUnlock");

    for (const int bought : {1, 2}) {
        // Station 0 is there from the start, so the number already bought is also the index of the
        // next site.
        const Node* site = Building().GetNode()->Find("Excavator")->Child(bought);
        EXPECT_TRUE(site->IsActive());
        Send::SendMsg(SendType::GoToMissionTarget, MissionType::ExcavatorCount);
        game.Run(1.5f);
        game.Tap(bubble->Find("Canvas/Image/Btn"));
        game.Run(1.5f);

        ASSERT_EQ(Building().ExcavatorCount(), bought + 1);
        EXPECT_FALSE(site->IsActive());
        // The new station must stand where its site was, and not merely exist.
        EXPECT_FLOAT_EQ(Station(bought).GetNode()->Position().x, site->Position().x);
    }
    // With three stations the table's highest level is reached, and the bubble has nothing left to
    // sell.
    EXPECT_FALSE(bubble->Find("Canvas")->IsActive());

    // The first has worked longest; one that a truck is bound for is passed over.
    ASSERT_TRUE(game.RunUntil([] { return Station(1).CurProductCount() == 1; }));
    // Marks a station as having a truck on its way. The choice falls on the next one, and once all
    // three are marked there is none to give.
    Station(0).SetOnAim(true);
    EXPECT_EQ(Building().CanUseExcavator(), &Station(1));
    Station(1).SetOnAim(true);
    Station(2).SetOnAim(true);
    EXPECT_EQ(Building().CanUseExcavator(), nullptr);
}

TEST(Intake, ATapOpensItsWindowAndAnUpgradeShowsOnTheStation) {
    GameDriver game{Intake(19, 1)};
    TapInScene(game, Building().GetNode());
    game.SettleWindows();
    EXPECT_TRUE(game.IsOpen<ProductUpgradeWindow>());

    // The batteries belong to level 20, one above the level that the game starts with.
    EXPECT_FALSE(Part("Shockroom/Level/Batteries")->IsActive());
    Upgrade(ProductDataType::ExcavatorSpeed);
    // The second upgrade comes while the first is still popping. The scale must end at exactly 1,
    // so the second pop must not take the swollen size for the normal one.
    game.Run(0.05f);
    Upgrade(ProductDataType::ExcavatorSpeed);
    game.Run(1);
    EXPECT_TRUE(Part("Shockroom/Level/Batteries")->IsActive());
    EXPECT_EQ(Part("Shockroom")->LocalScale(), Vec3{1});
    EXPECT_FLOAT_EQ(Station().Speed(), 2);
}

TEST(Intake, OnlyItsOwnUpgradesShowOnTheStations) {
    GameDriver game{AfterTutorial().With("1_ExcavatorCount", 2)};
    // Two effects are told apart: particles for an upgrade of the stations, and a swelling shock
    // room for their speed alone. Upgrades that belong to the office must cause neither.
    const struct {
        BaseUpgradeData* item;
        bool shows;
        bool pops;
    } cases[] = {
        {OfficeMgr::Instance().GetData(OfficeDataType::BrickPrice), false, false},
        {OfficeMgr::Instance().GetData(OfficeDataType::ForkliftSpeed), false, false},
        {OfficeMgr::Instance().GetData(OfficeDataType::TruckSpeed), false, false},
        {ProductMgr::Instance().GetData(ProductDataType::ExcavatorCapacity), true, false},
        {ProductMgr::Instance().GetData(ProductDataType::ExcavatorSpeed), true, true},
    };
    for (const auto& [item, shows, pops] : cases) {
        SCOPED_TRACE(item->GetDes());
        // Lets the effects of the case before die away, or they would be taken for this one's.
        game.Run(3);
        item->TryUpgrade(true);
        // An upgrade holds for all stations, so both must show it.
        for (int index = 0; index < 2; ++index) {
            const Node* model = Station(index).GetNode()->Find("Model/Model/unlock");
            EXPECT_EQ(model->Find("HealOnce02")->Get<Particles>()->IsPlaying(), shows);
            EXPECT_EQ(model->Find("Shockroom")->LocalScale() != Vec3{1}, pops);
        }
    }
}

TEST(Stroller, WalksLeftFirstAndThenBack) {
    GameDriver game{EmptyScene()};
    const Node* worker =
        game.Spawn("{use: Models/Stroller, with: {left: [-3, 0, 0], right: [5, 0, 1]}}");
    // The worker is still at its start after 3.9 s, has reached the left end by 6.9 s, and then
    // has 11 s to get to the right one. Positions are compared exactly, since it stops on the very
    // points given.
    game.Run(3.9f);
    EXPECT_EQ(worker->Position(), Vec3{0});
    game.Run(3);
    EXPECT_EQ(worker->Position(), Vec3(-3, 0, 0));
    EXPECT_TRUE(game.RunUntil([&] { return worker->Position() == Vec3(5, 0, 1); }, 11));
}

}  // namespace
}  // namespace ham
