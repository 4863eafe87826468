/*
 * Plays the game with the supply barn locked, newly bought and working, and checks what its view
 * shows and when carcasses leave it. The helpers look up the current view and info at each call,
 * so the conditions given to RunUntil read the game as it is in that frame. Levels set before the
 * start bring the barn into the state that a test needs.
 */
#include "framework/core/CurrencyMgr.h"
#include "support/Plant.h"
#include "world/autoarea/AutoAreaMgr.h"
#include "world/autoarea/AutoAreaViewMgr.h"
#include "world/logistics/PathMoveProxy.h"
#include "world/machine/MachineViewMgr.h"
#include "world/scene/WorldMgr.h"
#include "world/upgrade/AutoAreaUpgradeWindow.h"

namespace ham {
namespace {

AutoAreaView& Area() {
    return *AutoAreaViewMgr::Instance().ItemView();
}

AutoAreaInfo& Info() {
    return *AutoAreaMgr::Instance().CurAutoAreaInfo();
}

// The path must exist. A part under a hidden parent counts as hidden too.
bool Shows(std::string_view path) {
    return Area().GetNode()->Find(path)->IsActiveInScene();
}

TEST(AutoAreaView, IsABuildingSiteUntilItsPanelIsPressed) {
    GameDriver game{AfterTutorial()};
    const Node* area = Area().GetNode();
    // A tap on the site itself must not open the upgrade window while the barn is locked; the same
    // tap does so at the end.
    TapInScene(game, area);
    EXPECT_FALSE(game.IsOpen<AutoAreaUpgradeWindow>());
    EXPECT_TRUE(Shows("Site"));
    // Joined by "or", so one visible part is enough to fail.
    EXPECT_FALSE(Shows("auto machine/zipline") || Shows("Arrow") ||
                 Shows("PigPos/Slot0/Pig(Clone)"));

    // Enough for the barn, whose button is then pressed as a player would.
    CurrencyMgr::Instance().AddCoin(70000);
    game.Tap(area->Find("Lock/Image/Button"));
    game.Run(1.5f);
    EXPECT_TRUE(Info().IsUnlock());
    EXPECT_FALSE(Shows("Site") || Shows("Lock"));
    EXPECT_TRUE(Shows("auto machine/zipline") && Shows("Arrow") &&
                Shows("PigPos/Slot0/Pig(Clone)"));

    TapInScene(game, area);
    EXPECT_TRUE(game.IsOpen<AutoAreaUpgradeWindow>());
}

TEST(AutoAreaView, HidesItsPanelDuringTheTutorial) {
    GameDriver game;
    EXPECT_FALSE(Shows("Lock"));
}

TEST(AutoAreaView, SendsACarcassIntoTheHallAtItsSpeed) {
    GameDriver game{FullyUpgraded().With("1_RigSpeed", 1)};
    game.SetFrameTime(0.1f);
    // One carcass takes 120 s divided by the speed. This stops a second short of it, and the two
    // seconds that follow carry the run past it.
    game.Run(120 / Info().GetValue(AutoAreaDataType::RigSpeed) - 1);
    EXPECT_EQ(Info().SandCount(), 0);
    game.Run(2);
    EXPECT_EQ(Info().SandCount(), 1);
    ASSERT_EQ(Area().MoveList().size(), 1u);

    // The pointer is kept, since the carcass leaves the barn's list when it goes over to the hall
    // and its state is read after that.
    const PathMoveProxy* carcass = Area().MoveList().front();
    ASSERT_TRUE(game.RunUntil([] { return Area().MoveList().empty(); }));
    EXPECT_EQ(carcass->State(), PathState::ToPeel);
}

TEST(AutoAreaView, StopsAtFiveCarcassesAndStartsEmptyAfterAWorldSwitch) {
    GameDriver game{AfterTutorial().With("{0}_AutoAreaUnlock_1", 1).With("1_RigSpeed", 100)};
    game.SetFrameTime(0.1f);
    ASSERT_TRUE(game.RunUntil([] { return Area().IsMax(); }, 900));
    const Image& bar = *Area().GetNode()->Find("car_slider/Canvas/imgFill")->Get<Image>();
    // Counted while the line is full. The same count when a place comes free shows that nothing
    // was sent meanwhile, though the bar had filled up and turned orange.
    const int sent = Info().SandCount();
    ASSERT_TRUE(game.RunUntil([] { return !Area().IsMax(); }));
    EXPECT_EQ(Info().SandCount(), sent);
    EXPECT_EQ(bar.FillAmount(), 1);
    EXPECT_EQ(bar.GetColor(), Color::FromHex("FF8900"));
    ASSERT_TRUE(game.RunUntil([] { return Area().IsMax(); }));

    // A copy, since the barn's own list is empty after the switch and the old carcasses must still
    // be checked.
    const std::vector<PathMoveProxy*> line = Area().MoveList();
    WorldMgr::Instance().ChangeWorld(2);
    for (const PathMoveProxy* carcass : line) EXPECT_FALSE(carcass->IsRunning());
    // Time in the other world, in which a carcass left over from before could show itself on the
    // return.
    game.Run(5);
    WorldMgr::Instance().ChangeWorld(1);
    EXPECT_THAT(Area().MoveList(), testing::IsEmpty());
    EXPECT_TRUE(game.RunUntil([] { return !Area().MoveList().empty(); }));
}

}  // namespace
}  // namespace ham
