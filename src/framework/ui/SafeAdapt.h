#pragma once

#include "engine/scene/Component.h"

namespace ham {

/// Moves its element clear of the notch on tall phones whose system is too old to do so itself.
class SafeAdapt : public Component {
public:
    enum class Device { Phone, PhoneX, Ipad };

private:
    void Read(const Value& settings) override { settings.Read("AdaptMoveY", m_adaptMoveY); }
    void OnCreate() override;

    float m_adaptMoveY = -88;
};

}  // namespace ham
