/*
 * Compares the node's x with each roof's span after the frame's movement, and touches the smoke
 * only when the answer changes.
 */
#include "world/scene/Funnel.h"

#include <algorithm>

#include "engine/render/Particles.h"
#include "engine/scene/Node.h"

namespace ham {

HAM_COMPONENT(Funnel);

void Funnel::OnLateUpdate() {
    const float x = GetNode()->Position().x;
    const bool isCovered =
        std::ranges::any_of(m_roofs, [x](Vec2 roof) { return roof[0] < x && x < roof[1]; });
    // Stores the new state and compares the old one in a single step.
    if (std::exchange(m_isCovered, isCovered) == isCovered) return;
    if (auto* smoke = GetNode()->Get<Particles>()) isCovered ? smoke->Stop() : smoke->Play();
}

}  // namespace ham
