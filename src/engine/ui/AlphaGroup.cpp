/*
 * Adjusts the placement handed to it by an alpha and two switches, which templates, setters and
 * tweens change.
 */
#include "engine/ui/AlphaGroup.h"

namespace ham {

HAM_COMPONENT(AlphaGroup);

void AlphaGroup::Read(const Value& settings) {
    settings.Read("alpha", m_alpha);
    settings.Read("blocks", m_blocks);
}

void AlphaGroup::CopyState(const Component& original) {
    const auto& other = static_cast<const AlphaGroup&>(original);
    m_alpha = other.m_alpha;
    m_blocks = other.m_blocks;
    m_interactable = other.m_interactable;
}

Tween AlphaGroup::FadeTo(float alpha, float seconds) {
    return Tween::To(
        GetNode()->Life(), alpha, seconds, [this] { return Alpha(); },
        [this](float value) { SetAlpha(value); });
}

void AlphaGroup::Restrict(UiPlacement& placement, const Box& /*box*/) const {
    if (!IsEnabled()) return;
    // Clamped here because the setter takes any number. Multiplying lets fades add up: 0.5
    // arriving at a group of 0.5 leaves 0.25.
    placement.alpha *= std::clamp(m_alpha, 0.0f, 1.0f);
    // A group can only take these away, never give back what was already refused.
    placement.catchesPointer &= m_blocks;
    placement.takesPresses &= m_interactable;
}

}  // namespace ham
