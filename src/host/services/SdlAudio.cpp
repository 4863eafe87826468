/*
 * Decodes WAV data and mixes the playing voices into the sound device. Decode brings each clip to
 * mono floats at the clip rate, so Mix need only scale and add. Play, SetVolume and Stop change
 * the list of voices, which Mix reads on the sound thread, all under one mutex.
 */
#include "host/services/SdlAudio.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace ham {
namespace {

// A larger buffer makes sounds start later; a smaller one leaves Mix less time before the sound
// breaks up.
constexpr int kBufferSamples = 1024;

}  // namespace

SdlAudio::~SdlAudio() {
    // Covers both a device never asked for and one that failed to open. Closing waits for a
    // running callback, so Mix is done before the voices and the mutex are destroyed.
    if (m_device.value_or(0) != 0) SDL_CloseAudioDevice(*m_device);
}

std::vector<float> SdlAudio::Decode(const std::string& wav) {
    SDL_AudioSpec stored;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!SDL_LoadWAV_RW(file, /*freesrc=*/1, &stored, &bytes, &size)) return {};
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned{bytes, SDL_FreeWAV};

    SDL_AudioCVT conversion;
    // A negative result is an error. Zero means that the format already fits, and SDL_ConvertAudio
    // then leaves the samples as they are.
    if (SDL_BuildAudioCVT(&conversion, stored.format, stored.channels, stored.freq, AUDIO_F32SYS, 1,
                          AudioClip::kSampleRate) < 0) {
        return {};
    }
    // It converts in place, and needs room to do so.
    std::vector<float> samples(size_t{size} * conversion.len_mult / sizeof(float) + 1);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = static_cast<int>(size);
    std::copy_n(bytes, size, conversion.buf);
    if (SDL_ConvertAudio(&conversion) != 0) return {};
    // len_cvt counts bytes: 1000 bytes of 16-bit mono at the clip rate become 2000 bytes, or 500
    // floats.
    samples.resize(conversion.len_cvt / sizeof(float));
    samples.shrink_to_fit();
    return samples;
}

uint32_t SdlAudio::OpenDevice() {
    const SDL_AudioSpec wanted{
        .freq = AudioClip::kSampleRate,
        .format = AUDIO_F32SYS,
        .channels = 1,
        .samples = kBufferSamples,
        .callback =
            [](void* self, Uint8* out, int size) {
                // SDL gives the size in bytes: 4096 bytes are 1024 mono floats.
                static_cast<SdlAudio*>(self)->Mix(
                    {reinterpret_cast<float*>(out), size / sizeof(float)});
            },
        .userdata = this,
    };
    const uint32_t device = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0
                                ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0)
                                : 0;
    if (device == 0) {
        Log::Warning("Playing without sound: {}", SDL_GetError());
    } else {
        // SDL opens a device paused.
        SDL_PauseAudioDevice(device, 0);
    }
    return device;
}

void SdlAudio::Play(Source source, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    // Empty means not yet tried. A failure is stored as 0, so opening is tried only once.
    if (!m_device) m_device = OpenDevice();
    if (*m_device == 0) return;
    const std::scoped_lock lock{m_voicesMutex};
    m_voices.push_back({source, std::move(clip), volume, loop});
}

void SdlAudio::SetVolume(Source source, float volume) {
    const std::scoped_lock lock{m_voicesMutex};
    for (Voice& voice : m_voices) {
        if (voice.source == source) voice.volume = volume;
    }
}

void SdlAudio::Stop(Source source) {
    const std::scoped_lock lock{m_voicesMutex};
    std::erase_if(m_voices, [&](const Voice& voice) { return voice.source == source; });
}

// SDL's buffer may hold anything, so it starts from silence.
void SdlAudio::Mix(std::span<float> out) {
    std::ranges::fill(out, 0.0f);
    const std::scoped_lock lock{m_voicesMutex};
    for (Voice& voice : m_voices) {
        const std::vector<float>& samples = voice.clip->samples;
        for (size_t i = 0; i < out.size() && voice.next < samples.size(); ++i) {
            out[i] += samples[voice.next++] * voice.volume;
            // A looping clip of 4 samples goes from 3 back to 0, so its voice never reaches the
            // end and stays until Stop. An empty clip does not get here, which avoids a division
            // by zero, and is removed below.
            if (voice.loop) voice.next %= samples.size();
        }
    }
    std::erase_if(m_voices, [](const Voice& v) { return v.next >= v.clip->samples.size(); });
    // Voices add up: 0.8 and 0.7 make 1.5, which is cut to 1.
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace ham
