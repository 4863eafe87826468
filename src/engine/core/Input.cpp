/*
 * Queues what the host reports and plays it back frame by frame, so that quick touches are not
 * lost. BeginFrame ages the touches of the last frame, then applies reports in order until one
 * must wait. Wheel notches left unclaimed for a frame are queued as a pinch by two made-up
 * fingers.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <limits>

namespace ham {
namespace {

/// The two fingers that the wheel plays. Neither is ever the pointer.
constexpr int kLeftWheelFinger = std::numeric_limits<int>::min();
constexpr int kRightWheelFinger = kLeftWheelFinger + 1;

bool IsWheelFinger(int finger) {
    return finger <= kRightWheelFinger;
}

}  // namespace

void Input::CancelAll() {
    // Presses still queued are dropped and never show up as touches.
    m_reports.clear();
    for (const Touch& touch : m_touches) {
        if (touch.IsDown()) Report({touch.finger, touch.position, TouchPhase::Cancelled});
    }
}

void Input::BeginFrame() {
    std::erase_if(m_touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : m_touches) touch = {touch.finger, touch.position, TouchPhase::Held};
    // Asked before the phase is reset below, or a pointer that lifted last frame would count as
    // held.
    m_hasPointer = PointerHeld();
    m_pointer.phase = TouchPhase::Held;

    // A hand on the wheel seldom keeps the mouse still, so only a press stands in the way.
    const bool pressing = std::ranges::count(m_reports, TouchPhase::Began, &Touch::phase) > 0;
    // m_wheel still holds last frame's notches here, less any that TakeWheel claimed.
    if (m_wheel != 0 && m_touches.empty() && !pressing) ReportPinch(m_wheel);
    m_wheel = std::exchange(m_reportedWheel, 0.0f);
    m_keys = std::exchange(m_reportedKeys, {});

    // The first report that must wait holds back all behind it, which keeps their order.
    auto next = m_reports.begin();
    while (next != m_reports.end() && Apply(*next)) ++next;
    m_reports.erase(m_reports.begin(), next);
}

bool Input::Apply(const Touch& report) {
    const auto touch = std::ranges::find(m_touches, report.finger, &Touch::finger);
    if (touch != m_touches.end()) {
        // One change of phase a frame: a press, move and release queued together show as Began,
        // Held and Ended in three frames.
        if (touch->phase != TouchPhase::Held) return false;
        if (report.phase == TouchPhase::Began) return true;
        const bool lifts = report.phase == TouchPhase::Ended;
        // Several moves merge into the last one, but a lift waits so that the move is seen first.
        if (lifts && touch->moved) return false;
        *touch = report;
        touch->moved = report.IsDown();
        if (m_hasPointer && m_pointer.finger == report.finger) m_pointer = report;
    } else if (report.phase == TouchPhase::Began) {
        // The lifted pointer keeps its place until the next frame, so its release can be seen.
        if (m_hasPointer && !m_pointer.IsDown()) return false;
        const bool first = std::ranges::all_of(m_touches, IsWheelFinger, &Touch::finger);
        if (first && !IsWheelFinger(report.finger)) {
            m_pointer = report;
            m_hasPointer = true;
        }
        m_touches.push_back(report);
    } else if (!m_hasPointer && !IsWheelFinger(report.finger)) {
        // A finger that is not down only hovers.
        m_pointer.position = report.position;
    }
    return true;
}

void Input::ReportPinch(float notches) {
    constexpr Vec2 kFrom{60, 0};
    // Only the sign of the notches counts: the fingers go from 120 pixels apart to 180 or to 60.
    const Vec2 to = notches > 0 ? kFrom * 1.5f : kFrom * 0.5f;
    const Vec2 centre = m_pointer.position;
    for (const auto& [reach, phase] :
         {std::pair{kFrom, TouchPhase::Began}, {to, TouchPhase::Held}, {to, TouchPhase::Ended}}) {
        Report({kLeftWheelFinger, centre - reach, phase});
        Report({kRightWheelFinger, centre + reach, phase});
    }
}

}  // namespace ham
