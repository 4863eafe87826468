/*
 * Grows or shrinks the node evenly on all axes, starting from its x scale.
 */
#include "world/scene/ScaleProxy.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace ham {

HAM_COMPONENT(ScaleProxy);

void ScaleProxy::Read(const Value& settings) {
    settings.Read("maxScale", m_maxScale);
    settings.Read("minScale", m_minScale);
    settings.Read("speed", m_speed);
}

void ScaleProxy::OnCreate() {
    m_scale = GetNode()->LocalScale().x;
}

void ScaleProxy::OnUpdate() {
    m_scale += Time::Delta() * (m_growing ? m_speed : -m_speed);
    GetNode()->SetLocalScale(Vec3{m_scale});
    // Tested after the step, so the size can pass a limit by up to one frame's change before
    // turning back.
    m_growing = m_growing ? m_scale < m_maxScale : m_scale <= m_minScale;
}

}  // namespace ham
