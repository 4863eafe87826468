/*
 * Plays the manager windows by simulated taps, then reads the outcome from the cards, from the
 * rows on screen and from the office's upgrade rows. Choose is the common path: it taps a
 * position's row, finds the manager's entry in the list that this opens and presses the button
 * there. Cards are reached through a singleton, so a test builds its GameDriver first, prepares
 * cards next and opens the windows last. Opening and tapping are followed by a second of play, so
 * that a check sees the windows after they have reacted.
 */
#include <set>

#include "engine/scene/Node.h"
#include "progression/Fixtures.h"
#include "progression/managers/ManagerCardMgr.h"
#include "progression/managers/ManagerPositionWindow.h"
#include "progression/managers/ManagersWindow.h"
#include "support/BackRooms.h"
#include "support/UiFaults.h"
#include "world/upgrade/OfficeUpgradeWindow.h"

namespace ham::progression_test {
namespace {

using Positions = ManagerPositionWindow;
using testing::HasSubstr;

// Both manager windows keep their scrolling list under this path, so it serves Positions and
// ManagersWindow alike.
constexpr auto kList = "Root/bg/Box_Managers";
constexpr auto kBuyPosition = "Root/bg/Box_Managers/list/Extra/Btn_unlock";

// The lookup is dereferenced unchecked, so the index must belong to an existing card.
ManagerCardInfo& Card(int index) {
    return *ManagerCardMgr::Instance().GetCardInfo(index);
}

void OpenPositions(GameDriver& game) {
    WindowMgr::OpenWindow<Positions>();
    game.Run(1);
}

void TapAndRest(GameDriver& game, const Node* node) {
    game.Tap(node);
    game.Run(1);
}

/// Presses the button of that manager's entry, in the list of a position counted from 0.
void Choose(GameDriver& game, size_t position, std::string_view name) {
    // Rows count from 0 but assign IDs from 1: choosing at position 1 gives the card assign ID 2,
    // and ID 0 means that it holds no position.
    TapAndRest(game, PositionRows(game).at(position));
    const Node* entry = ManagerEntry(game, name);
    // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
    // checks.
    ASSERT_TRUE(entry);
    TapAndRest(game, entry->Find("Btn_Hire"));
}

// Counts only the skill nodes that show, because hidden ones may stay among the children.
int ShownSkills(const Node* row) {
    return static_cast<int>(
        std::ranges::count_if(row->Find("Skills")->Children(), &Node::IsActiveInScene));
}

/// What the office's upgrade rows say, all in one.
std::string OfficeRows(GameDriver& game) {
    WindowMgr::OpenWindow<OfficeUpgradeWindow>();
    game.Run(0.5f);
    std::string text;
    game.Find<OfficeUpgradeWindow>()->Visit([&](const Node& node) {
        // Joining the visible descriptions lets a test compare two states of the office as whole
        // strings. The window is closed again afterwards, so whatever was open beneath it can be
        // tapped as before.
        if (node.IsActiveInScene() && node.Name() == "txtDes") text += game.Text(&node) + '\n';
    });
    game.Tap<OfficeUpgradeWindow>("Root/BG/Btn_closed");
    game.Run(0.5f);
    return text;
}

TEST(ManagerWindows, ACardIsHiredReplacedAndResetAndItsBonusShowsInAnUpgradeRow) {
    GameDriver game{AfterTutorial()};
    Card(2004).Unlock();
    Card(2001).Unlock();
    // Taken before anyone is hired, as the baseline for the comparison after the last Reset.
    const std::string plainRows = OfficeRows(game);
    ASSERT_THAT(plainRows, HasSubstr(">5.0<"));
    OpenPositions(game);

    Choose(game, 1, "Sir Porkington");
    EXPECT_FALSE(game.IsOpen<ManagersWindow>());
    EXPECT_EQ(Card(2004).GetAssignID(), 2);
    EXPECT_EQ(ShownSkills(PositionRows(game).at(1)), 2);
    EXPECT_THAT(FindUiFaults(game.Find<Positions>()), IsEmpty());
    EXPECT_THAT(OfficeRows(game), HasSubstr(">6.0<color=green>(+1)"));

    // Position 2 is taken, so this hire replaces: the old card falls back to 0 as the new one gets
    // 2.
    Choose(game, 1, "Gus Gearbox");
    EXPECT_EQ(Card(2004).GetAssignID(), 0);
    EXPECT_EQ(Card(2001).GetAssignID(), 2);
    EXPECT_EQ(ShownSkills(PositionRows(game).at(1)), 1);

    // From another position's list, Reset frees the one that the card holds.
    Choose(game, 0, "Gus Gearbox");
    EXPECT_EQ(Card(2001).GetAssignID(), 0);
    EXPECT_TRUE(PositionRows(game).at(1)->Find("Add")->IsActive());
    // Unlike a hire, a Reset leaves the list open, so the entry can be read without tapping a row
    // again.
    const Node* gus = ManagerEntry(game, "Gus Gearbox");
    EXPECT_EQ(game.Text(gus->Find("Btn_Hire/Text")), "Hire");
    EXPECT_EQ(game.Text(gus->Find("Skills/txtCur")), "10%");
    EXPECT_EQ(game.Text(gus->Find("Skills/txtNext")), "12%");
    EXPECT_THAT(FindUiFaults(game.Find<ManagersWindow>()), IsEmpty());

    TapAndRest(game, ManagerEntry(game, "Duchess Parma")->Find("Btn_Hire"));
    EXPECT_EQ(Card(2003).GetAssignID(), 0) << "a locked card";
    // With nobody assigned, the rows must match the baseline character for character, so no trace
    // of the bonus remains.
    EXPECT_EQ(OfficeRows(game), plainRows);

    game.Tap<ManagersWindow>("Root/bg/Getmanager/Btn");
    EXPECT_THAT(WindowMgr::OpenList(), ElementsAre("MainWindow", "ShopWindow"));
}

TEST(ManagerWindows, PositionsAreBoughtUntilEveryCardHasOneAndTheirRowsAreRecycled) {
    GameDriver game{WithManager(AfterTutorial(), 2003, 1)};
    // One diamond short of the first price, 50.
    CurrencyMgr::Instance().SetDiamond(49);
    OpenPositions(game);
    game.Tap<Positions>(kBuyPosition);
    EXPECT_EQ(game.Toast(), "Not much diamonds");
    EXPECT_EQ(PositionRows(game).size(), 4u);

    // Exactly the eight prices together: 50 + 70 + ... + 190 = 960. Four positions and eight
    // bought ones make twelve.
    CurrencyMgr::Instance().SetDiamond(960);
    for (int price = 50; price <= 190; price += 20) {
        const Node* button = game.Find<Positions>(kBuyPosition);
        // The button sits inside the list, so it has to be scrolled into view before it can be
        // tapped.
        ScrollTo(game, button);
        EXPECT_EQ(game.Text(button->Find("Text")), ToText(price));
        TapAndRest(game, button);
    }
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_FALSE(game.Find<Positions>(kBuyPosition)->IsActiveInScene());

    ScrollBy(game, game.Find<Positions>(kList), 0.8f);
    for (const Node* row : PositionRows(game)) EXPECT_TRUE(row->Find("Add")->IsActive());
    int rowsMade = 0;
    // Each row has one node named Add, so this counts the rows that exist. Fewer than twelve means
    // that rows are reused while scrolling.
    game.Find<Positions>()->Visit([&](const Node& node) { rowsMade += node.Name() == "Add"; });
    EXPECT_LT(rowsMade, 12);
    Card(1001).Unlock();
    // The index counts the rows now on screen, not the positions: at the bottom of the list the
    // last row stands for position 12.
    Choose(game, PositionRows(game).size() - 1, "Hank Haybale");
    EXPECT_EQ(Card(1001).GetAssignID(), 12);

    for (int i = 0; i < 2; ++i) ScrollBy(game, game.Find<Positions>(kList), -0.8f);
    // Back at the top, a reused row must have been filled again for position 1, whose manager
    // shows three skills.
    EXPECT_EQ(ShownSkills(PositionRows(game).at(0)), 3);
}

TEST(ManagerWindows, TheCardListScrollsThroughEveryManagerWithAFewEntries) {
    GameDriver game{AfterTutorial()};
    const auto cards = ManagerCardMgr::Instance().GetCardList(false);
    // The experience equals the card's index, so it differs from card to card. It also makes Otto
    // Zipp available for the hire at the end.
    for (ManagerCardInfo* card : cards) card->AddEXP(card->RefCard().Index);
    OpenPositions(game);
    TapAndRest(game, PositionRows(game).at(0));

    std::set<int> seen;
    // Only some entries exist at a time, so the names are gathered stop by stop. The set counts a
    // manager seen at two stops once.
    for (int i = 0; i < 4; ++i) {
        for (const ManagerCardInfo* card : cards) {
            if (ManagerEntry(game, card->RefCard().Name)) seen.insert(card->RefCard().Index);
        }
        EXPECT_THAT(FindUiFaults(game.Find<ManagersWindow>()), IsEmpty());
        ScrollBy(game, game.Find<ManagersWindow>(kList), 0.8f);
    }
    EXPECT_EQ(seen.size(), cards.size());
    EXPECT_LT(game.Find<ManagersWindow>("Root/bg/Box_Managers/list")->ChildCount(), 9);
    TapAndRest(game, ManagerEntry(game, "Otto Zipp")->Find("Btn_Hire"));
    EXPECT_EQ(Card(4001).GetAssignID(), 1);
}

TEST(ManagerWindows, TheFingerLeadsToTheFirstHireAndHoldsTheListMeanwhile) {
    GameDriver game{WithManager(AfterTutorial(), 1001, 1).With("MGR_TUTORIAL_KEY", 2)};
    Card(3005).Unlock();
    OpenPositions(game);
    const Node* row = PositionRows(game).at(1);
    // The finger is a child named Tutorial on the row to tap, and later on the button to press.
    ASSERT_TRUE(row->Find("Tutorial"));
    TapAndRest(game, row);

    const Node* hire = ManagerEntry(game, "Mina Pallet")->Find("Btn_Hire");
    ASSERT_TRUE(hire->Find("Tutorial"));
    // While the finger points at the button, this scroll must not move the entry away; the tap
    // after it proves that.
    ScrollBy(game, game.Find<ManagersWindow>(kList), 0.8f);
    TapAndRest(game, hire);
    EXPECT_EQ(ManagerCardMgr::Instance().TutorialType(), MgrTutorialType::Finished);
    EXPECT_FALSE(game.Find<Positions>("Tutorial")->IsActive());

    TapAndRest(game, row);
    // The same scroll once the tutorial is finished does move the list, and the entry leaves the
    // screen.
    ScrollBy(game, game.Find<ManagersWindow>(kList), 0.8f);
    EXPECT_FALSE(ManagerEntry(game, "Mina Pallet"));
}

}  // namespace
}  // namespace ham::progression_test
