#include "framework/core/LocalAssetMgr.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Resources.h"
#include "engine/services/AudioService.h"

namespace ham::LocalAssetMgr {
namespace {

const Node* LoadTemplate(const std::string& path, std::string_view loader) {
    const Node* original = Resources::Instance().LoadTemplate(path);
    if (!original) Log::Error("Failed {} from {}", loader, path);
    return original;
}

}  // namespace

const Node* Load_UI(const std::string& name) {
    return LoadTemplate("ui/Win_" + name, "UIPrb_Local");
}

const Node* Load_UIPrefab(const std::string& name) {
    return LoadTemplate("ui/Prefab/" + name, "Load_UIPrefab");
}

const Node* Load_Prefab(const std::string& name) {
    return LoadTemplate("Prefab/" + name, "Load_UIPrefab");
}

const Sprite* Load_UISprite(const std::string& pack, const std::string& name) {
    for (std::string folder = "Atlas/" + pack; folder != "Atlas"; folder.erase(folder.rfind('/'))) {
        if (const Sprite* sprite = SpriteLibrary::Instance().Find(folder + "/" + name))
            return sprite;
    }
    Log::Error("Load_UISprite: sprite = Atlas/{}/{}, failed!", pack, name);
    return nullptr;
}

std::shared_ptr<const AudioClip> Load_Music(const std::string& name) {
    auto clip = AudioClip::Load("Sound/" + name);
    if (!clip) Log::Error("Failed Load_Music from Sound/{}", name);
    return clip;
}

}  // namespace ham::LocalAssetMgr
