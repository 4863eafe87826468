/*
 * Turns each frame's movement into a roll angle; sideways movement adds nothing and backing up
 * unwinds it.
 */
#include "world/scene/Wheel.h"

#include "engine/scene/Node.h"

namespace ham {

HAM_COMPONENT(Wheel);

void Wheel::OnEnable() {
    m_lastPosition = GetNode()->Position();
}

void Wheel::OnLateUpdate() {
    Node& node = *GetNode();
    const Vec3 step = node.Position() - std::exchange(m_lastPosition, node.Position());
    if (step == Vec3{0}) return;

    const float rolled = glm::dot(step, node.Parent()->Forward());
    // Distance over radius gives radians: 0.5 travelled at radius 0.5 is one radian, about 57.3
    // degrees.
    m_angle = std::fmod(m_angle + glm::degrees(rolled / m_radius), 360.0f);
    node.SetLocalEuler({m_angle, 0, 0});
}

}  // namespace ham
