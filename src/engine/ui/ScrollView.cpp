/*
 * Moves a content rectangle behind a clipping view, by drag, wheel, fling and spring. The offset
 * is not stored but read from the content's position, so a change of layout shows up in it at
 * once. DragTo holds a grip and keeps a smoothed velocity, which Coast spends after EndDrag has
 * let go. OnLateUpdate settles the layout, coasts, and then signals if the offset or either length
 * differs from the last report.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

namespace ham {
namespace {

// Rates are for each second, speeds in units a second.
constexpr float kFrictionRate = 2.6f;
constexpr float kBrakeRate = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocityFollowRate = 25;
constexpr float kRestSpeed = 6;
constexpr float kFlingSpeed = 250;
constexpr float kRestDistance = 0.3f;
/// However far the finger goes past an end, the content follows less than this.
constexpr float kLongestStretch = 220;
constexpr float kWheelStep = 110;

}  // namespace

HAM_COMPONENT(ScrollView);

void ScrollView::Read(const Value& settings) {
    m_axis = settings.Get("horizontal", false) ? 0 : 1;
}

Rect* ScrollView::Content() const {
    for (const Node* child : GetNode()->Children()) {
        if (Rect* rect = child->Get<Rect>()) return rect;
    }
    return nullptr;
}

float ScrollView::Offset() const {
    const Rect* content = Content();
    if (!content) return 0;
    const Box view = Rect::BoxOf(GetNode());
    const Box box = content->LocalBox().Moved(content->GetNode()->LocalPosition());
    // Zero when the top or left edges are level; it rises as the content moves up or left, and is
    // negative when pulled past its start.
    return IsVertical() ? box.max.y - view.max.y : view.min.x - box.min.x;
}

float ScrollView::Range() const {
    const Rect* content = Content();
    return content ? std::max((content->Size() - Rect::BoxOf(GetNode()).Size())[m_axis], 0.0f) : 0;
}

void ScrollView::SetOffset(float offset) {
    m_velocity = 0;
    MoveContent(offset);
}

void ScrollView::MoveContent(float offset) {
    const Rect* content = Content();
    if (!content) return;
    Vec3 position = content->GetNode()->LocalPosition();
    position[m_axis] += (offset - Offset()) * Direction();
    content->GetNode()->SetLocalPosition(position);
}

void ScrollView::Restrict(UiPlacement& placement, const Box& box) const {
    placement.clip = placement.clip.Within(placement.Project(box));
}

void ScrollView::OnDisable() {
    m_velocity = 0;
    m_grip.reset();
    // With no last report, the first late update after showing signals even if nothing has moved.
    m_reported.reset();
}

bool ScrollView::Halt() {
    return std::abs(std::exchange(m_velocity, 0.0f)) > kFlingSpeed;
}

void ScrollView::DragTo(Vec2 pixel) {
    const auto point = UiSystem::Instance().ScreenToLocal(*GetNode(), pixel);
    if (!point) return;
    const float finger = (*point)[m_axis] * Direction();
    const float before = Offset();
    // The first call just takes hold, so it moves nothing.
    if (!m_grip) m_grip = Grip{finger, before};

    // Caught while it springs back, the content stretches on from there.
    const float wanted = m_grip->offset + finger - m_grip->finger;
    // The limits widen to take in the offset at the grip, so content caught beyond an end does not
    // jump.
    const float inRange =
        std::clamp(wanted, std::min(m_grip->offset, 0.0f), std::max(m_grip->offset, Range()));
    const float excess = (wanted - inRange) / 2;
    // A finger 220 past the end gives an excess of 110 and a stretch of 110 / 1.5, about 73. The
    // result nears 220 but does not reach it.
    const float offset = inRange + excess / (1 + std::abs(excess) / kLongestStretch);
    MoveContent(offset);

    if (const float seconds = Time::RealDelta(); seconds > 0) {
        // Weighted by the frame's length, so the smoothing acts alike at different frame rates.
        const float share = 1 - std::exp(-kVelocityFollowRate * seconds);
        m_velocity = std::lerp(m_velocity, (offset - before) / seconds, share);
    }
}

void ScrollView::Roll(float notches) {
    SetOffset(std::clamp(Offset() - notches * kWheelStep, 0.0f, Range()));
}

void ScrollView::Coast(float seconds) {
    const float range = Range();
    const auto excessOf = [&](float offset) { return offset - std::clamp(offset, 0.0f, range); };
    float offset = Offset();
    const bool outside = std::abs(excessOf(offset)) > kRestDistance;
    if (m_velocity == 0 && !outside) return;

    const float rate = outside ? kBrakeRate : kFrictionRate;
    const float kept = std::exp(-rate * seconds);
    // The exact distance under exponential decay, rather than speed times time, so that long and
    // short frames carry the content equally far.
    offset += m_velocity * (1 - kept) / rate;
    // A slow speed becomes exactly 0, which the test for rest above relies on.
    m_velocity = std::abs(m_velocity * kept) < kRestSpeed ? 0 : m_velocity * kept;

    const float excess = excessOf(offset);
    // An excess beyond the longest stretch, as when the content has suddenly shrunk, is cut to it
    // at once and then decays.
    const float left =
        std::clamp(excess, -kLongestStretch, kLongestStretch) * std::exp(-kSpringRate * seconds);
    MoveContent(offset - excess + (std::abs(left) > kRestDistance ? left : 0));
}

void ScrollView::OnLateUpdate() {
    // The ends, and what listeners make of them, depend on the content's layout.
    UiSystem::Instance().UpdateLayout();
    const Rect* content = Content();
    if (!content) return;
    if (!m_grip) Coast(Time::RealDelta());

    const Vec3 state{Offset(), content->Size()[m_axis], Rect::BoxOf(GetNode()).Size()[m_axis]};
    // The new state is stored before the signal goes out, so a listener that moves the content is
    // reported in the next late update.
    if (std::exchange(m_reported, state) != state) m_scrolled.Emit();
}

}  // namespace ham
