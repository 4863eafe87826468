#pragma once

#include "engine/scene/Component.h"

namespace ham {

/// Rolls its node about x by as far as it has travelled along its parent's z axis.
class Wheel : public Component {
private:
    void Read(const Value& settings) override { settings.Read("radius", m_radius); }
    void OnEnable() override;
    void OnLateUpdate() override;

    float m_radius = 0.5f;
    float m_angle = 0;
    Vec3 m_lastPosition{0};
};

}  // namespace ham
