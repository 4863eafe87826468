#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>

#include "engine/services/AudioService.h"

namespace ham {

/// Mixes clips into the sound card, which it opens when the first one plays. A machine that has
/// none stays silent.
class SdlAudio final : public AudioService {
public:
    ~SdlAudio() override;

    std::vector<float> Decode(const std::string& wav) override;
    void Play(Source source, std::shared_ptr<const AudioClip> clip, float volume,
              bool loop) override;
    void SetVolume(Source source, float volume) override;
    void Stop(Source source) override;

private:
    struct Voice {
        Source source;
        std::shared_ptr<const AudioClip> clip;
        float volume;
        bool loop;
        size_t next = 0;
    };

    uint32_t OpenDevice();
    /// Runs on the sound card's thread.
    void Mix(std::span<float> out);

    /// 0 once opening has failed.
    std::optional<uint32_t> m_device;
    std::mutex m_voicesMutex;
    std::vector<Voice> m_voices;
};

}  // namespace ham
