#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "engine/ui/UiElement.h"

namespace ham {

class Rect;

/// Shows its content, the first child with a Rect, through its own rectangle, and lets the player
/// drag, fling and wheel it. Disabled, it still clips but does not move.
class ScrollView : public UiElement {
public:
    Rect* Content() const;
    bool IsVertical() const { return m_axis == 1; }

    /// How far the content has moved from its top or left end, in units.
    float Offset() const;
    /// Also stops it.
    void SetOffset(float offset);
    /// The largest offset at rest.
    float Range() const;
    /// 1 at the top and 0 at the bottom.
    void SetVerticalPosition(float position) { SetOffset((1 - position) * Range()); }

    /// Sent late in a frame in which the content moved or changed its size, and after showing.
    Signal<>& Scrolled() { return m_scrolled; }

private:
    friend class UiEvents;

    /// Where a drag began: the finger in the view's space, and the content's offset.
    struct Grip {
        float finger;
        float offset;
    };

    void Read(const Value& settings) override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Restrict(UiPlacement& placement, const Box& box) const override;
    bool Catches(Vec2 point, const Box& box) const override { return box.Contains(point); }

    /// Stops it, and tells whether it was moving too fast for a tap to be meant for its content.
    bool Halt();
    void DragTo(Vec2 pixel);
    void EndDrag() { m_grip.reset(); }
    void Roll(float notches);

    void Coast(float seconds);
    void MoveContent(float offset);
    /// The offset grows upwards, or to the left.
    float Direction() const { return IsVertical() ? 1.0f : -1.0f; }

    int m_axis = 1;
    float m_velocity = 0;
    std::optional<Grip> m_grip;
    Signal<> m_scrolled;
    /// The offset, the content's length and the view's, as last reported.
    std::optional<Vec3> m_reported;
};

}  // namespace ham
