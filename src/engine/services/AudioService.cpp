/*
 * Turns an asset path into a decoded clip and keeps it in one shared map, so later loads of that
 * path get the same clip.
 */
#include "engine/services/AudioService.h"

#include <map>

#include "engine/scene/Resources.h"
#include "engine/services/Services.h"

namespace ham {
namespace {

struct LoadedClips : Singleton<LoadedClips> {
    std::map<std::string, std::shared_ptr<const AudioClip>> byPath;
};

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    // A failed load leaves a null entry here, so the next call tries again.
    std::shared_ptr<const AudioClip>& clip = LoadedClips::Instance().byPath[path];
    if (clip) return clip;

    const auto wav = Resources::Instance().ReadAsset(path + ".wav");
    if (!wav) return nullptr;
    std::vector<float> samples = Services::Current().audio->Decode(*wav);
    if (samples.empty()) return nullptr;
    return clip = std::make_shared<AudioClip>(AudioClip{path, std::move(samples)});
}

}  // namespace ham
