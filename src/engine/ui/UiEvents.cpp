/*
 * Reads the pointer in Update and turns it into events for the node under it. Press remembers the
 * pressed node and the scroll view, Hold may turn the press into a drag, and Release ends both;
 * the three share m_pressed and m_scroller. Events go to the nearest node, from the hit one
 * upwards, that has a running element taking presses.
 */
#include "engine/ui/UiEvents.h"

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PressGuard.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldCanvas.h"

namespace ham {
namespace {

/// In interface units.
constexpr float kDragThreshold = 14;

ScrollView* ScrollerOf(const Node* hit) {
    // A view that is not running is passed over for the next one above it.
    ScrollView* view = hit ? hit->GetAbove<ScrollView>() : nullptr;
    return view && !view->IsRunning() ? ScrollerOf(view->GetNode()->Parent()) : view;
}

}  // namespace

bool UiEvents::IsPointerOverUi() {
    std::optional<bool>& over = Instance().m_overUi;
    // Worked out at most once between updates, since the answer is kept until Update resets it.
    if (!over) over = UiSystem::Instance().Raycast(Input::Instance().PointerPosition()) != nullptr;
    return *over;
}

Node* UiEvents::PressTarget(Node* hit) {
    for (Node* node = hit; node; node = node->Parent()) {
        bool takes = false;
        UiElement::ForEachOn(*node, [&](const UiElement& element) {
            takes |= element.IsRunning() && element.TakesPresses();
        });
        if (takes) return node;
    }
    return nullptr;
}

void UiEvents::Update() {
    Input& input = Input::Instance();
    const Vec2 pixel = input.PointerPosition();
    const bool moved = std::exchange(m_lastPixel, pixel) != pixel;
    m_overUi.reset();
    if (!moved && !input.PointerHeld() && !input.PointerReleased() && !input.HasWheel()) return;

    const Handle<Node> hit = UiSystem::Instance().Raycast(pixel);
    m_overUi = hit != nullptr;
    Hover(hit);
    if (input.PointerPressed()) {
        Press(hit, pixel);
    } else if (input.PointerHeld()) {
        Hold(pixel);
    } else if (input.PointerReleased()) {
        Release(hit, input.PointerCancelled());
    }

    if (ScrollView* view = input.HasWheel() ? ScrollerOf(hit) : nullptr)
        view->Roll(input.TakeWheel());
}

void UiEvents::Hover(Node* hit) {
    Node* target = PressTarget(hit);
    if (std::exchange(m_hovered, target) != target) Send(target, PointerEvent::Enter);
}

void UiEvents::Press(Node* hit, Vec2 pixel) {
    m_pressPixel = pixel;
    m_dragging = false;
    m_scroller = ScrollerOf(hit);
    const bool stopsFling = m_scroller && m_scroller->Halt();
    // A press that stops a fling does only that, so no button under the finger gets Down or,
    // later, Click.
    Node* target = stopsFling ? nullptr : PressTarget(hit);
    m_pressed = PressGuard::Instance().Refuses(pixel) ? nullptr : target;
    Send(m_pressed, PointerEvent::Down);
}

void UiEvents::Hold(Vec2 pixel) {
    // What stands in the scene moves along with a finger that pans the view, and must let go too.
    const bool scrolls = m_scroller && m_scroller->IsRunning();
    if (!scrolls && !(m_pressed && m_pressed->GetAbove<WorldCanvas>())) return;
    if (!m_dragging) {
        // At 2 pixels per unit the pointer must move 28 pixels before it drags.
        if (glm::distance(pixel, m_pressPixel) < kDragThreshold * Canvas::PixelsPerUnit()) return;
        m_dragging = true;
        // Emptying m_pressed is what keeps Release from sending a click after a drag.
        Send(std::exchange(m_pressed, nullptr), PointerEvent::Up);
    }
    if (scrolls && m_scroller) m_scroller->DragTo(pixel);
}

void UiEvents::Release(Node* hit, bool cancelled) {
    if (ScrollView* view = std::exchange(m_scroller, nullptr)) view->EndDrag();
    const Handle<Node> pressed = std::exchange(m_pressed, nullptr);
    // Settled before Up is sent, as what hears Up may change the nodes. With no pressed node and
    // no target this is true, but Send ignores null.
    const bool clicks = !cancelled && PressTarget(hit) == pressed;
    Send(pressed, PointerEvent::Up);
    if (clicks) Send(pressed, PointerEvent::Click);
}

void UiEvents::Send(const Node* target, PointerEvent event) {
    if (!target) return;
    UiElement::ForEachOn(*target, [&](UiElement& element) {
        // What heard of a press hears of its end, even when it has been hidden since.
        if (element.IsRunning() || event == PointerEvent::Up) element.OnPointer(event);
    });
}

}  // namespace ham
