#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/UiElement.h"

namespace ham {

/// Fades a whole subtree, and can let the pointer pass through it or stop it unanswered.
class AlphaGroup : public UiElement {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    Tween FadeTo(float alpha, float seconds);

    void SetBlocks(bool blocks) { m_blocks = blocks; }
    /// One that is not still stops the pointer, but nothing below it is pressed.
    void SetInteractable(bool interactable) { m_interactable = interactable; }

private:
    void Read(const Value& settings) override;
    void CopyState(const Component& original) override;
    void Restrict(UiPlacement& placement, const Box& box) const override;

    float m_alpha = 1;
    bool m_blocks = true;
    bool m_interactable = true;
};

}  // namespace ham
