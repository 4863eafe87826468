/*
 * Loads the two switches, which are on when nothing is saved, and stores each change at once.
 * Sound works by muting a source in SoundMgr, while vibration is checked at each request.
 */
#include "framework/core/SettingsMgr.h"

#include "base/LocalSave.h"
#include "engine/services/Services.h"
#include "framework/core/SoundMgr.h"

namespace ham {
namespace {

constexpr std::string_view SOUND_KEY = "OpenSound";
constexpr std::string_view VIBRATE_KEY = "OpenVibrate";

}  // namespace

void SettingsMgr::Init() {
    m_openSound = LocalSave::GetBool(SOUND_KEY, true);
    m_openVibrate = LocalSave::GetBool(VIBRATE_KEY, true);
    // Needs SoundMgr's effects source, which exists by now because Launch adds that component
    // before it runs the Init calls.
    ApplyVolume();
}

void SettingsMgr::SetOpenSound(bool open) {
    m_openSound = open;
    LocalSave::SetBool(SOUND_KEY, open);
    ApplyVolume();
}

void SettingsMgr::SetOpenVibrate(bool open) {
    m_openVibrate = open;
    LocalSave::SetBool(VIBRATE_KEY, open);
}

void SettingsMgr::PlayVibrate(HapticPreset preset) const {
    if (m_openVibrate) Services::Current().device->PlayHaptic(preset);
}

void SettingsMgr::ApplyVolume() const {
    // The second argument means closed, hence the negation. Music has its own volume and is not
    // affected.
    SoundMgr::Instance().SetSoundVo(1, !m_openSound);
}

}  // namespace ham
