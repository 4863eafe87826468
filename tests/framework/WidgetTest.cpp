/*
 * Checks three widgets on nodes spawned from short scene texts: a list that reuses row views, a
 * shift for tall screens, and a label that counts towards its number. The tests set state, step
 * the clock by known amounts and compare what is shown.
 */
#include <gmock/gmock.h>

#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/AnimText.h"
#include "framework/ui/QJUILoopList.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

using testing::ElementsAre;

TEST(LoopList, SharesAFewRowViewsAmongManyCells) {
    GameDriver game{EmptyScene()};
    Node* node = game.Spawn(R"(
        Canvas: {}
        /List:
          Rect: {size: [400, 500]}
          ScrollView: {}
          QJUILoopList: {row: Content/Row}
          /Content:
            Rect: {anchor: fill-top}
            ColumnLayout: {fit: true}
            /Row: {hidden: true, Rect: {size: [400, 100]}, Label: {}}
    )")
                     ->Find("List");
    QJUILoopList& list = *node->Get<QJUILoopList>();
    std::vector<int> filled;
    const auto take = [&] { return std::exchange(filled, {}); };

    // As a window does it: while hidden, and then growing from nothing.
    node->SetActive(false);
    list.OnOpen([&](QJUILoopList::Cell&, int index) { filled.push_back(index); });
    list.ShowList(100);
    list.RefreshList(true);
    node->SetLocalScale(Vec3{0});
    node->SetActive(true);
    // The list is 500 high and a row 100, so rows 0 to 4 are in view and one spare follows. The
    // exact match also shows that the calls made while hidden caused no extra fills.
    game.Step(2);
    EXPECT_THAT(take(), ElementsAre(0, 1, 2, 3, 4, 5));

    // Rows 2 to 6 are now in view, with a spare on either side. Only 6 and 7 are new; the view of
    // row 0 is free for one of them, so seven views suffice. The eighth label is the hidden
    // template's.
    node->Get<ScrollView>()->SetOffset(200);
    game.Step();
    EXPECT_THAT(take(), ElementsAre(6, 7));
    list.RefreshList(true);
    EXPECT_THAT(take(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(node->GetAllBelow<Label>().size(), 1u + 7);

    node->Get<ScrollView>()->SetOffset(0);
    list.ShowList(2);
    list.RefreshList(true);
    EXPECT_THAT(take(), ElementsAre(0, 1));
    list.ShowList(4);
    list.RefreshList(true);
    EXPECT_THAT(take(), ElementsAre(0, 1, 2, 3));
    // Shrinking the list keeps its cells: the template and all 100 remain.
    EXPECT_EQ(node->Find("Content")->ChildCount(), 1 + 100);
}

TEST(SafeAdapt, MovesOnlyOnTallScreensOfOldSystems) {
    const std::tuple<const char*, float, float> cases[]{
        {"Android OS 8.1 / API-27 (x)", 2340, -88},
        {"Android OS 9 / API-28 (x)", 2340, 0},
        {"Android OS 8.1 / API-27 (x)", 1920, 0},
        {"Linux", 2340, 0},
        {"Linux 6.1-amd64", 2340, 0},
    };
    for (const auto& [system, height, moved] : cases) {
        GameDriver game{
            {.scene = "", .services = {.operatingSystem = system}, .screen = {1080, height}}};
        EXPECT_EQ(game.Spawn("{Rect: {}, SafeAdapt: {}}")->Get<Rect>()->AnchoredPosition().y, moved)
            << system << " at " << height;
    }
}

TEST(AnimText, CountsExceptForSmallStepsAndFirstTargets) {
    GameDriver game{EmptyScene()};
    AnimText& label = *game.Spawn("AnimText: {}")->Get<AnimText>();
    label.SetHeadStr("x");
    label.SetTarget(10);
    label.SetTarget(13);
    EXPECT_EQ(label.Text(), "x13");

    // The step of 1001 is counted over 0.5 s. Halfway it stands at 513.5, shown without its
    // fraction.
    label.SetTarget(1014);
    game.Run(0.25f);
    EXPECT_EQ(label.Text(), "x513");
    game.Run(0.25f);
    EXPECT_EQ(label.Text(), "x1014");

    label.GetNode()->SetActive(false);
    label.GetNode()->SetActive(true);
    // Hiding the label makes the next target a first one again, so it appears without counting.
    label.SetTarget(0);
    EXPECT_EQ(label.Text(), "x0");
}

}  // namespace
}  // namespace ham
