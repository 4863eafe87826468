#pragma once

#include "engine/scene/Component.h"

namespace ham {

/// Writes the frame rate into its node's Label, whose template gives the place and the look.
class FPSDisplay : public Component {
private:
    void Read(const Value& settings) override;
    void OnUpdate() override;

    float m_updateInterval = 0.5f;
    float m_elapsedIntervalTime = 0;
    int m_intervalFrameCount = 0;
};

}  // namespace ham
