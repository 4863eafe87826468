/*
 * Plays the research windows by taps: the tree with its cells and links, and the detail window
 * that starts, cuts, skips and closes a node. Start goes through the detail window and leaves it
 * open, so the tests tap its other buttons straight afterwards. A finished node is claimed by a
 * window that is open or being opened, not by time alone. The links are checked by geometry:
 * DrawnLinks works out from screen positions which cells they join, and Conditions builds the same
 * pairs from the table.
 */
#include <set>

#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/ToolMgr.h"
#include "framework/data/ProgressionRecords.h"
#include "progression/Fixtures.h"
#include "progression/research/ResearchLinkProxy.h"
#include "progression/research/ResearchMgr.h"
#include "progression/research/ResearchUpgradeWindow.h"
#include "progression/research/ResearchWindow.h"
#include "support/BackRooms.h"
#include "support/UiFaults.h"
#include "world/office/OfficeMgr.h"

namespace ham::progression_test {
namespace {

using Detail = ResearchUpgradeWindow;
using Links = std::multiset<std::pair<int, int>>;

constexpr auto kStart = "Root/bg/Accept/Btn_Research";
constexpr auto kSkip = "Root/bg/Accept/Btn_FinishNow";
constexpr auto kCut = "Root/bg/Accept/Btn_Reduce";
constexpr auto kFinished = "Root/bg/Accept/Btn_finished";
constexpr auto kClose = "Root/bg/Btn_closed";

ResearchInfo& Research(int index) {
    return *ResearchMgr::Instance().GetInfo(1, index);
}

// Writes the nodes into the save as already claimed, before the game starts, so that tests can
// begin deep in a tree.
GameSetup Claimed(std::initializer_list<int> nodes) {
    GameSetup setup = AfterTutorial();
    for (const int index : nodes) setup.save[fmt::format("RESEARCH_UNLOCK_KEY_1_{}", index)] = 1;
    return setup;
}

void Start(GameDriver& game, int index) {
    // Adds the full cost, so a start can fail only for another reason, such as a full queue.
    CurrencyMgr::Instance().AddCoin(Research(index).GetResearchCost());
    OpenResearchNode(game, index);
    game.Tap<Detail>(kStart);
}

/// What the links on the screen join, going by what their pieces touch; 0 for a loose end.
Links DrawnLinks(const GameDriver& game, std::string_view color = "") {
    const auto boxOf = [](const Node* node) { return UiSystem::Instance().ScreenBoxOf(*node); };
    const auto touch = [&](const Node* a, const Node* b) {
        // Both boxes grow by half a unit on each side, so pieces that merely meet, or miss each
        // other by rounding, still count as touching.
        return !boxOf(a).Grown(0.5f).Within(boxOf(b).Grown(0.5f)).IsEmpty();
    };
    const auto cellAt = [&](const Node* piece) {
        for (const auto& [index, ref] : RefResearch::cacheMap()) {
            // A node without a cell on screen, as in the tree not shown, is skipped.
            if (ResearchCell(index) && touch(piece, ResearchCell(index))) return index;
        }
        return 0;
    };

    // A multiset, so that a link drawn twice differs from one drawn once.
    Links links;
    for (const Node* link :
         game.Find<ResearchWindow>("Root/bg/Box_Study01/List/Links")->Children()) {
        // Inactive links may stay among the children and join nothing.
        if (!link->IsActive()) continue;
        const Node *out = link->Find("out"), *line = link->Find("line"), *in = link->Find("in");
        EXPECT_TRUE(touch(out, line) && touch(line, in));
        // The colour is read from the middle piece only; an empty colour accepts every link.
        if (color.empty() || line->Get<Image>()->GetColor() == ToolMgr::HexToColor(color)) {
            links.emplace(cellAt(out), cellAt(in));
        }
    }
    return links;
}

Links Conditions(ResearchArea area) {
    Links links;
    for (const auto& [index, ref] : RefResearch::cacheMap()) {
        for (const int condition : Research(index).Ref().Conditions) {
            // A condition of 0 means none. The pairs run from condition to node, as DrawnLinks
            // runs from "out" to "in", so the two sets can be compared directly.
            if (condition != 0 && Research(index).Ref().ResearchArea == area) {
                links.emplace(condition, index);
            }
        }
    }
    return links;
}

TEST(ResearchWindows, ANodeIsStartedCutAndSkippedAndItsBonusReachesThePlant) {
    GameDriver game{Claimed({201, 202, 204})};
    const OfficeData& trucks = *OfficeMgr::Instance().GetData(OfficeDataType::TruckSpeed);
    // The speed without research; GetValue(true) includes the bonuses, so later checks can be
    // given as factors of this one.
    const float plainSpeed = trucks.GetValue(false);
    game.Run(1);
    OpenResearch(game, ResearchArea::Sand);
    OpenResearchNode(game, 207);

    CurrencyMgr::Instance().MinusCoin(Coins());
    game.Tap<Detail>(kStart);
    EXPECT_EQ(game.Toast(), "Not much cash");
    // Fills up to 400 instead of adding 400, because the plant may have earned something since the
    // coins were taken.
    CurrencyMgr::Instance().AddCoin(400 - Coins());
    game.Tap<Detail>(kStart);
    // Not compared with 0, as income goes on while the windows run.
    EXPECT_LT(Coins(), 100);
    EXPECT_EQ(game.Text<Detail>("Root/bg/Accept/Time/Text"), "00:30:00");

    // The cut takes three of the thirty minutes, which is the 10 per cent on the slider; a few
    // seconds later the clock reads just under 27 minutes.
    game.Tap<Detail>(kCut);
    game.Run(3);
    EXPECT_THAT(game.Text<Detail>("Root/bg/Accept/Time/Text"), testing::StartsWith("00:26:5"));
    EXPECT_THAT(game.Text(ResearchCell(207)->Find("Slider/Time")), testing::StartsWith("00:26:5"));
    EXPECT_EQ(game.Text<Detail>("Root/bg/Content/bg/Slider_bg/Text"), "10%");
    // 27 minutes begun at 4 diamonds each make 108.
    EXPECT_EQ(game.Text<Detail>("Root/bg/Accept/Btn_FinishNow/txtCost"), "108");
    EXPECT_THAT(FindUiFaults(game.Find<Detail>()), IsEmpty());

    CurrencyMgr::Instance().SetDiamond(107);
    game.Tap<Detail>(kSkip);
    EXPECT_EQ(game.Toast(), "Not much diamonds");
    // The refused skip changes nothing: the nodes claimed at the start give 10 per cent, and 207
    // has yet to add its 20.
    EXPECT_FLOAT_EQ(trucks.GetValue(true), plainSpeed * 1.1f);
    CurrencyMgr::Instance().SetDiamond(108);
    game.Tap<Detail>(kSkip);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_FLOAT_EQ(trucks.GetValue(true), plainSpeed * 1.3f);
    game.Tap<Detail>(kFinished);
    EXPECT_FALSE(game.IsOpen<Detail>());
}

TEST(ResearchWindows, AFinishedNodeIsClaimedOnSightAndFreesTheQueue) {
    GameDriver game{Claimed({201})};
    OpenResearch(game, ResearchArea::Sand);
    Start(game, 202);
    game.Tap<Detail>(kClose);
    // The queue has one place and 202 holds it. The refusal leaves the detail window open on 203,
    // which the next step needs.
    Start(game, 203);
    EXPECT_EQ(game.Toast(), "The research queue is full");

    // The window that shows another node turns to the finished one.
    Tick(game, 180);
    EXPECT_TRUE(Research(202).IsUnlock());
    EXPECT_EQ(game.Text<Detail>("Root/bg/Content/bg/Text"), "New Tyres");
    game.Tap<Detail>(kFinished);

    Start(game, 203);
    game.RestartAfter(10min);
    // Ten minutes closed were enough to finish the node, but nothing has claimed it yet.
    ASSERT_FALSE(Research(203).IsUnlock());
    // Opening the other tree is enough to claim it, although 203 belongs to Sand.
    OpenResearch(game, ResearchArea::Factory);
    EXPECT_TRUE(Research(203).IsUnlock());
    game.Tap<Detail>(kFinished);
}

TEST(ResearchWindows, ALateAdRewardCutsOnlyTheNodeItWasWatchedFor) {
    GameDriver game{Claimed({201})};
    game.Run(1);
    OpenResearch(game, ResearchArea::Sand);
    Start(game, 202);
    game.Tap<Detail>(kCut);
    // Turns the window to 203 before the reward for 202 arrives; the reward must still go to 202,
    // where it is enough to finish the node.
    Detail::Instance().OpenWindow(Research(203));
    game.Run(3);
    EXPECT_TRUE(Research(202).IsUnlock());
    EXPECT_EQ(Research(203).ResearchTime(), 0);
}

TEST(ResearchWindows, LinksJoinEachNodeToItsConditionsInBothTrees) {
    GameDriver game{AfterTutorial()};
    OpenResearch(game, ResearchArea::Sand);
    EXPECT_EQ(DrawnLinks(game), Conditions(ResearchArea::Sand));
    EXPECT_THAT(FindUiFaults(game.Find<ResearchWindow>()), IsEmpty());

    game.Tap<ResearchWindow>("Root/bg/Factory");
    game.Run(1);
    // Nothing is claimed yet, so no link has the colour that marks the way out of a claimed node.
    EXPECT_THAT(DrawnLinks(game, "#52DA00"), IsEmpty());
    Start(game, 101);
    Tick(game, 60);
    game.Tap<Detail>(kFinished);
    EXPECT_EQ(DrawnLinks(game), Conditions(ResearchArea::Factory));
    // Claiming 101 colours just the two links that leave it.
    EXPECT_EQ(DrawnLinks(game, "#52DA00"), (Links{{101, 102}, {101, 103}}));

    // No shipped node depends on one of its own row.
    ResearchLinkProxy* link = game.Find<ResearchWindow>()->GetBelow<ResearchLinkProxy>();
    // Points an existing link at two cells of one row, to cover a layout that the table itself
    // never asks for.
    link->SetLink(ResearchCell(106), ResearchCell(105), 50, 0);
    EXPECT_TRUE(DrawnLinks(game).contains({106, 105}));
}

TEST(ResearchWindows, TheTreeStaysAtTheNodeItWasOpenedFor) {
    GameDriver game{AfterTutorial()};
    ResearchWindow::Instance().OpenWindow(ResearchArea::Sand,
                                          ResearchSkillType::AutoAreaTeleportationSpeed);
    game.Run(1);
    // The window opens scrolled to the node with the requested skill, which leaves the top of the
    // tree out of reach.
    EXPECT_TRUE(game.CanTap(ResearchCell(209)->Find("Icon")));
    EXPECT_FALSE(game.CanTap(ResearchCell(201)->Find("Icon")));
    // Tapping the tab of the tree already shown must not scroll it back to the top.
    game.Tap<ResearchWindow>("Root/bg/Sand");
    game.Run(1);
    EXPECT_FALSE(game.CanTap(ResearchCell(201)->Find("Icon")));
    game.Tap<ResearchWindow>("Root/bg/Factory");
    game.Run(1);
    EXPECT_TRUE(game.CanTap(ResearchCell(101)->Find("Icon")));
}

}  // namespace
}  // namespace ham::progression_test
