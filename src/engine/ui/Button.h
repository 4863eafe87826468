#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/UiElement.h"

namespace ham {

/// Makes its node's rectangle, with all that is drawn below it, something to tap.
class Button : public UiElement {
public:
    Signal<>& Clicked() { return m_clicked; }

    /// One that is not still stops the pointer, but neither dips nor clicks.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    /// The rectangle in which it can be pressed, in the node's own space.
    Box TapBox() const;

private:
    void Read(const Value& settings) override;
    void CopyState(const Component& original) override;
    void Pose(UiPlacement& placement, const Box& box) const override;
    bool Catches(Vec2 point, const Box& box) const override;
    bool TakesPresses() const override { return true; }
    void OnPointer(PointerEvent event) override;

    Signal<> m_clicked;
    bool m_interactable = true;
    bool m_dips = true;
    /// How far outside its rectangle a press still counts.
    float m_reach = 0;
    bool m_held = false;
    /// In real time; long ago at first.
    double m_releasedAt = -1;
};

}  // namespace ham
