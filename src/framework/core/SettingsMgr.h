#pragma once

#include <boost/describe/enum.hpp>

#include "engine/core/App.h"
#include "engine/services/Device.h"

namespace ham {

enum class SoundType { Click, Cost };
BOOST_DESCRIBE_ENUM(SoundType, Click, Cost)

/// The player's two switches.
class SettingsMgr : public Singleton<SettingsMgr> {
public:
    void Init();

    bool OpenSound() const { return m_openSound; }
    void SetOpenSound(bool open);
    bool OpenVibrate() const { return m_openVibrate; }
    void SetOpenVibrate(bool open);

    void PlayVibrate(HapticPreset preset) const;
    /// Where requests for effects end: no clip is assigned to either type, so the game is silent.
    void PlaySound(SoundType /*type*/) const {}

private:
    void ApplyVolume() const;

    bool m_openSound = true;
    bool m_openVibrate = true;
};

}  // namespace ham
