/*
 * Passes playback on to the audio service with this object's address as the key.
 */
#include "engine/services/AudioSource.h"

#include <algorithm>

#include "engine/services/Services.h"

namespace ham {

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    Services::Current().audio->SetVolume(this, m_volume);
}

void AudioSource::Play() {
    // Comes before the check, so Play silences the source even when it has no clip or is not
    // running.
    Stop();
    if (m_clip && IsRunning()) Services::Current().audio->Play(this, m_clip, m_volume, m_loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip) {
    if (!clip || !IsRunning()) return;
    Services::Current().audio->Play(this, std::move(clip), m_volume, /*loop=*/false);
}

void AudioSource::Stop() {
    Services::Current().audio->Stop(this);
}

}  // namespace ham
