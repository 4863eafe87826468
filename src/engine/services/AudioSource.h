#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/services/AudioService.h"

namespace ham {

/// Plays sounds for as long as its node is active.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { m_clip = std::move(clip); }
    /// Takes effect at the next Play.
    void SetLoop(bool loop) { m_loop = loop; }
    float Volume() const { return m_volume; }
    void SetVolume(float volume);

    /// Starts its own clip afresh, in place of whatever it plays.
    void Play();
    /// Plays `clip` once, over whatever it plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip);
    void Stop();

private:
    void OnDisable() override { Stop(); }

    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1;
    bool m_loop = false;
};

}  // namespace ham
