#pragma once

#include <map>
#include <string>

#include "base/SingletonMonoBehavior.h"

namespace ham {

class AudioSource;

/// Plays music and effects from "Sound/".
class SoundMgr : public SingletonMonoBehavior<SoundMgr> {
public:
    void SetSoundVo(float vol, bool close);
    void SetMusicVol(float vol, bool close);

    /// Loops.
    void PlayMusic(const std::string& name);
    /// Does nothing when the same effect has only just been played.
    void PlaySound(const std::string& name);
    /// In seconds; 0 without music.
    float GetMusicLength() const;

private:
    void OnCreate() override;

    AudioSource* m_bgSource = nullptr;
    AudioSource* m_soundSource = nullptr;
    /// When each effect last played, in game time.
    std::map<std::string, double> m_playRecord;
};

}  // namespace ham
