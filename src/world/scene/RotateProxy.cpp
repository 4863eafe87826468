/*
 * Adds speed times frame time to the kept angles.
 */
#include "world/scene/RotateProxy.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace ham {

HAM_COMPONENT(RotateProxy);

void RotateProxy::OnCreate() {
    m_angles = GetNode()->LocalEuler();
}

void RotateProxy::OnUpdate() {
    // glm::mod never goes negative here, so -10 becomes 350.
    m_angles = glm::mod(m_angles + m_speed * Time::Delta(), 360.0f);
    GetNode()->SetLocalEuler(m_angles);
}

}  // namespace ham
