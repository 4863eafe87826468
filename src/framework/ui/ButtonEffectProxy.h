#pragma once

#include "engine/scene/Component.h"
#include "framework/core/SettingsMgr.h"

namespace ham {

/// Asks for a sound on each click of its node's button.
class ButtonEffectProxy : public Component {
private:
    void Read(const Value& settings) override { settings.Read("soundType", m_soundType); }
    void OnCreate() override;

    SoundType m_soundType = SoundType::Click;
};

}  // namespace ham
