#pragma once

#include "engine/scene/Component.h"

namespace ham {

/// Makes its node pulse between two sizes.
class ScaleProxy : public Component {
private:
    void Read(const Value& settings) override;
    void OnCreate() override;
    void OnUpdate() override;

    float m_maxScale = 1;
    float m_minScale = 1;
    float m_speed = 1;
    float m_scale = 1;
    bool m_growing = true;
};

}  // namespace ham
