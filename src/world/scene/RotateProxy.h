#pragma once

#include "engine/scene/Component.h"

namespace ham {

/// Keeps its node spinning.
class RotateProxy : public Component {
private:
    void Read(const Value& settings) override { settings.Read("speed", m_speed); }
    void OnCreate() override;
    void OnUpdate() override;

    /// Degrees a second about each axis.
    Vec3 m_speed{0};
    /// Kept here, since angles read back from a rotation fold over at a quarter turn about x.
    Vec3 m_angles{0};
};

}  // namespace ham
