#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ham {

/// Shuts off its node's smoke while it is under a roof, through which the smoke would rise.
class Funnel : public Component {
private:
    void Read(const Value& settings) override { settings.Read("roofs", m_roofs); }
    void OnEnable() override { m_isCovered = false; }
    void OnLateUpdate() override;

    /// From where to where each one reaches along the world's x axis.
    std::vector<Vec2> m_roofs;
    bool m_isCovered = false;
};

}  // namespace ham
