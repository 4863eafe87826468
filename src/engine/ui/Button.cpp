/*
 * Follows pointer events to hold, release and click, and draws the dip from that state each time
 * the placement is posed. No animation runs: the dip is worked out from the time since release.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/ui/Rect.h"

namespace ham {
namespace {

/// A pressed button loses this share of its size, but a wide one no more than kMostShrink units.
constexpr float kDipShare = 0.07f;
constexpr float kMostShrink = 16;
constexpr float kDipDepth = 3;
constexpr double kRiseTime = 0.12;

}  // namespace

HAM_COMPONENT(Button);

void Button::Read(const Value& settings) {
    settings.Read("interactable", m_interactable);
    settings.Read("dips", m_dips);
    settings.Read("reach", m_reach);
}

void Button::CopyState(const Component& original) {
    m_interactable = static_cast<const Button&>(original).m_interactable;
}

Box Button::TapBox() const {
    return Rect::BoxOf(GetNode()).Grown(m_reach);
}

bool Button::Catches(Vec2 point, const Box& box) const {
    return box.Grown(m_reach).Contains(point);
}

void Button::Pose(UiPlacement& placement, const Box& box) const {
    // Full while held, then falling in a straight line: 0.06 s after release it is 0.5.
    const float dip = m_held ? 1 : float(1 - (Time::RealNow() - m_releasedAt) / kRiseTime);
    if (!m_dips || dip <= 0 || box.IsEmpty()) return;
    // A 100 unit wide button shrinks by 0.07, a 400 unit one by 16 / 400 = 0.04.
    const float shrink = std::min(kDipShare, kMostShrink / box.Size().x) * dip;
    // Scaling is about the node's origin, so the centre's share is added back to keep the button
    // in place before it sinks.
    const Vec2 offset = box.Center() * shrink - Vec2(0, kDipDepth * dip);
    placement.toClip *= Placement({offset, 0}, kNoRotation, Vec3(1 - shrink));
}

void Button::OnPointer(PointerEvent event) {
    if (event == PointerEvent::Down) m_held = m_interactable;
    if (event == PointerEvent::Up && std::exchange(m_held, false)) m_releasedAt = Time::RealNow();
    if (event == PointerEvent::Click && m_interactable) m_clicked.Emit();
}

}  // namespace ham
