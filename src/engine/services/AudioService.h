#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ham {

/// A decoded sound, in mono.
struct AudioClip {
    static constexpr int kSampleRate = 44100;

    /// The asset "<path>.wav"; null when it is missing or is no sound.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / kSampleRate; }

    std::string path;
    std::vector<float> samples;
};

/// The loudspeaker. Each source plays any number of clips at once, all at its one volume.
class AudioService {
public:
    /// Tells sources apart, and is never read through.
    using Source = const void*;

    virtual ~AudioService() = default;

    /// The samples of a WAV file's content; none when it is no sound.
    virtual std::vector<float> Decode(const std::string& wav) = 0;
    virtual void Play(Source source, std::shared_ptr<const AudioClip> clip, float volume,
                      bool loop) = 0;
    virtual void SetVolume(Source source, float volume) = 0;
    virtual void Stop(Source source) = 0;
};

}  // namespace ham
