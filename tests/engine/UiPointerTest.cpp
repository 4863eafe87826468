/*
 * Drives presses, drags and the wheel through UI trees and checks which buttons hear them and
 * where lists come to rest. Show() spawns under the canvas, and Listen() makes the buttons below
 * record their names in heard, then waits until they accept presses. The names pile up through a
 * test, so a later expectation includes earlier clicks.
 */
#include <gmock/gmock.h>

#include "engine/core/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/PressGuard.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiSystem.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{360, 640};

// Counts presses that reach a collider. It is attached from code, not named in a template.
struct PressCounter : Component {
    void OnPress() override { ++presses; }
    int presses = 0;
};

class UiPointer : public testing::Test {
protected:
    Node* Listen(Node* root) {
        for (Button* button : root->GetAllBelow<Button>()) {
            button->Clicked().Add(button,
                                  [=, this] { heard.push_back(button->GetNode()->Name()); });
        }
        // What has just appeared takes no presses for a moment.
        game.Run(PressGuard::kSettleTime);
        return root;
    }
    Node* Show(const std::string& yaml) { return Listen(game.Spawn(yaml, canvas)); }

    /// Ten buttons 100 high, seen through 400 units.
    ScrollView* ShowList() {
        // Content of 1000 in a view of 400 leaves 600 to scroll. The view spans y 440 to 840, so
        // Row0 to Row3 are in sight at first.
        return Show(R"(
Rect: {size: 400}
ScrollView: {}
/list:
  Rect: {anchor: fill-top}
  ColumnLayout: {fit: true}
  /Row$i: {repeat: {count: 10}, Rect: {size: [400, 100]}, Button: {}})")
            ->Get<ScrollView>();
    }

    GameDriver game{{.scene = "", .screen = {720, 1280}}};
    Node* canvas = game.Spawn("Canvas: {}");
    std::vector<std::string> heard;
};

TEST_F(UiPointer, APressGoesToTheTopmostThingThatStopsIt) {
    Node* window = Show(R"(
/Back:
  Raycaster: {}
  /Catcher: {Button: {}}
  /Panel: {Rect: {size: 400}, Image: {}}
  /Under: {Rect: {}, Button: {}}
  /Over: {Rect: {}, Button: {}, /Icon: {Rect: {pos: [100, 0]}, Image: {}}}
/Front:
  Raycaster: {}
  /Toast: {AlphaGroup: {blocks: false}, Image: {}}
  /Words: {Label: {text: Hello}}
  /Mask: {Image: {}, hidden: true})");
    // At 0 Over covers Under. At 120 the press lands on Icon and goes up to Over's button. At -150
    // Panel's image stops it with no button to click, and at 300 Panel has ended and Catcher is
    // hit. Front lies above but stops nothing: Toast does not block, Words is a label and Mask is
    // hidden.
    for (const float x : {0.0f, 120.0f, -150.0f, 300.0f}) game.Tap(kMiddle + Vec2(x, 0));
    EXPECT_THAT(heard, ElementsAre("Over", "Over", "Catcher"));
    EXPECT_FALSE(game.CanTap(window->Find("Back/Under")));

    window->Find("Front/Mask")->SetActive(true);
    const auto hits = UiSystem::Instance().RaycastAll(kMiddle);
    // One hit per Raycaster, its topmost: Panel and Under lie below the same point but are not
    // listed.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].node->Name(), "Mask");
    EXPECT_EQ(hits[1].node->Name(), "Over");
}

TEST_F(UiPointer, OnlyAWholeTapClicksButEveryPressEnds) {
    Node* node = Show("{Rect: {}, Button: {}, PointerTrigger: {}}");
    int ups = 0;
    node->Get<PointerTrigger>()->On(PointerEvent::Up).Add(node, [&] { ++ups; });

    // Both coordinates grow by 200, which takes the finger off the button before it lifts.
    game.Drag(kMiddle, kMiddle + 200.0f);
    game.Press(node);
    game.PauseFor(std::chrono::seconds{1});
    game.Release();
    game.Press(node);
    node->SetActive(false);
    game.Release();
    node->SetActive(true);
    node->Get<Button>()->SetInteractable(false);
    game.Tap(node);
    EXPECT_THAT(heard, IsEmpty());
    // One Up each for the drag, the pause, the hiding and the tap on the button that is not
    // interactable.
    EXPECT_EQ(ups, 4);
}

TEST_F(UiPointer, AButtonMayDestroyItsOwnWindow) {
    Node* node = Show("{Rect: {}, Button: {}, PointerTrigger: {}}");
    node->Get<Button>()->Clicked().Add(canvas, [&] { node->Destroy(); });
    game.Tap(node);
    // The tap still counts as over the UI although its node is gone; the answer changes with the
    // next frame.
    EXPECT_TRUE(UiEvents::IsPointerOverUi());
    game.Step();
    EXPECT_FALSE(UiEvents::IsPointerOverUi());
}

TEST_F(UiPointer, WorldButtonsLieBetweenTheScreenAndTheColliders) {
    game.Spawn("{Camera: {}, at: [0, 30, -30], turn: [45, 0, 0]}");
    auto* ground = game.Spawn("BoxCollider: {size: [100, 1, 100]}")->Add<PressCounter>();
    Node* sign = Listen(game.Spawn(R"(
at: [2, 3, 0]
turn: [0, 70, 0]
WorldCanvas: {}
/Picture: {Rect: {size: 400}, Image: {}}
/Buy: {Rect: {pos: [0, 100]}, Button: {}})"));
    game.Tap(sign->Find("Buy"));
    EXPECT_EQ(ground->presses, 0);
    // A plain image in a world canvas lets the press through to the ground, unlike a button.
    game.Tap(game.PixelOf(sign->Find("Picture")));
    EXPECT_EQ(ground->presses, 1);

    // On the screen canvas an image without a Rect covers the whole screen, corner included, and
    // shields both the sign and the ground.
    Show("Image: {}");
    game.Tap(game.PixelOf(sign->Find("Buy")));
    game.Tap(Vec2(10));
    EXPECT_THAT(heard, ElementsAre("Buy"));
    EXPECT_EQ(ground->presses, 1);
}

TEST_F(UiPointer, ADragScrollsInsteadOfClickingAndCoastsToRest) {
    ScrollView* view = ShowList();
    // Row4 begins just where the view ends.
    EXPECT_FALSE(game.CanTap(view->GetNode()->Find("list/Row4")));
    game.Drag(kMiddle, kMiddle + Vec2(0, 150));
    const float released = view->Offset();
    // The list may lag a little behind the finger's 150.
    EXPECT_NEAR(released, 140, 15);

    game.Tap(kMiddle);  // only stops it
    game.Run(1);
    EXPECT_NEAR(view->Offset(), released, 1);
    EXPECT_THAT(heard, IsEmpty());
    game.Tap(view->GetNode()->Find("list/Row4"));
    EXPECT_THAT(heard, ElementsAre("Row4"));

    game.Drag(kMiddle, kMiddle + Vec2(0, 300), 0.1f);
    game.Run(2);
    // The fast drag coasts on to the far end, 1000 - 400 = 600, and rests there.
    EXPECT_NEAR(view->Offset(), 600, 0.5f);
}

TEST_F(UiPointer, ListEndsStretchAndSpringBackAtAnyFrameRate) {
    ScrollView* view = ShowList();
    int reports = 0;
    view->Scrolled().Add(view, [&] { ++reports; });
    // At the slowest rate Run(2) is just six frames, and the list must still come to rest.
    for (const float frameTime : {1 / 240.0f, 1 / 60.0f, 1 / 3.0f}) {
        game.SetFrameTime(frameTime);
        game.Press(kMiddle);
        // A small first move, then 400 more past the start of the list, which gives way by only 40
        // to 200.
        game.MoveTo(kMiddle - Vec2(0, 20));
        game.MoveTo(kMiddle - Vec2(0, 420));
        EXPECT_THAT(view->Offset(), testing::AllOf(testing::Lt(-40), testing::Gt(-200)));
        game.Release();
        game.Run(2);
        EXPECT_NEAR(view->Offset(), 0, 0.5f);

        // Scrolled fires while the list moves and falls silent at rest. The exchange resets the
        // count, so the next check starts from zero.
        EXPECT_GT(std::exchange(reports, 0), 0);
        game.Step(5);
        EXPECT_EQ(reports, 0);
    }
}

// The rows stood still under the finger while it held the list past its end; a tap while the list
// springs back by a few units lands on the same row, and presses it.
TEST_F(UiPointer, ARowTakesATapWhileItsListSettles) {
    ScrollView* view = ShowList();
    game.Press(kMiddle);
    game.MoveTo(kMiddle - Vec2(0, 20));
    game.MoveTo(kMiddle - Vec2(0, 40));
    game.Run(1);
    // Taken while the finger still holds the list, so the row has slid away from this point a
    // little by the time of the tap.
    const Vec2 row = game.PixelOf(view->GetNode()->Find("list/Row1"));
    const float held = view->Offset();
    game.Release();
    game.Run(0.1f);
    // Had the list not moved yet, or already settled, the tap below would prove nothing about a
    // moving list.
    ASSERT_GT(std::abs(view->Offset() - held), 2);
    ASSERT_NE(view->Offset(), 0) << "it has settled";
    game.Tap(row);
    EXPECT_THAT(heard, ElementsAre("Row1"));
}

TEST_F(UiPointer, TheWheelScrollsAListUnlessItIsDisabled) {
    ScrollView* view = ShowList();
    game.MoveTo(kMiddle);
    Input::Instance().RollWheel(-50);
    game.Step(2);
    // A roll this large is cut off exactly at the end, with no stretch, and leaves no touch
    // behind.
    EXPECT_EQ(view->Offset(), 600);
    EXPECT_THAT(Input::Instance().Touches(), IsEmpty());

    view->SetEnabled(false);
    Input::Instance().RollWheel(1);
    game.Drag(kMiddle, kMiddle - Vec2(0, 150));
    EXPECT_EQ(view->Offset(), 600);
    // At 600 the view starts with Row6. Row5 stays clipped although scrolling is off.
    EXPECT_FALSE(game.CanTap(view->GetNode()->Find("list/Row5")));
}

TEST_F(UiPointer, ARecyclingListKeepsCellsOnlyForWhatIsInView) {
    Node* box = Show(R"(
Rect: {size: 400}
ScrollView: {}
RecyclingList: {columns: 2}
/list: {Rect: {anchor: fill-top}, /Cell: {Rect: {size: [200, 100]}, Image: {}, Label: {}}})");
    const auto entryAt = [](Vec2 offset) {
        // A spot without a cell hits something that has no label and reads as empty text.
        const auto* label = UiSystem::Instance().Raycast(kMiddle + offset)->Get<Label>();
        return label ? label->Text() : "";
    };
    auto* list = box->Get<RecyclingList>();
    list->SetFiller([](Node* cell, int id) { cell->Get<Label>()->SetText(ToText(id)); });
    list->ShowList(99);
    // Second row, right column: with two columns and ids counted from 1, that is 4.
    EXPECT_EQ(entryAt({100, 50}), "4");

    // Stops part-way before going to the end, so the cells are refilled more than once.
    for (const float position : {0.77f, 0.0f}) {
        box->Get<ScrollView>()->SetVerticalPosition(position);
        game.Step();
    }
    // 99 entries make 50 rows, and the last has just its left cell.
    EXPECT_EQ(entryAt({-100, -150}), "99");
    EXPECT_EQ(entryAt({100, -150}), "");
    // Five rows of two can show at once when scrolled part-way; that is ten cells and one to
    // spare, instead of 99.
    EXPECT_LE(box->Find("list")->ChildCount(), 11);

    list->ShowList(3);
    // The shorter list is back at its start, and the old entry 4 is gone.
    EXPECT_EQ(entryAt({-100, 50}), "3");
    EXPECT_EQ(entryAt({100, 50}), "");
}

}  // namespace
}  // namespace ham
