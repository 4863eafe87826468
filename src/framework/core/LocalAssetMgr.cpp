/*
 * Turns short resource names into full paths, and logs a miss before passing the empty result on.
 * The template loaders share LoadTemplate and differ only in folder and in the label they log.
 * Sprites are the exception, as they are also looked for in the folders above the given one.
 */
#include "framework/core/LocalAssetMgr.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Resources.h"
#include "engine/services/AudioService.h"

namespace ham::LocalAssetMgr {
namespace {

const std::string basic_ui = "ui/";
const std::string basic_refdata = "refdata/";
const std::string basic_music = "Sound/";

const Node* LoadTemplate(const std::string& path, std::string_view loader) {
    const Node* original = Resources::Instance().LoadTemplate(path);
    if (!original) Log::Error("Failed {} from {}", loader, path);
    return original;
}

}  // namespace

std::optional<std::string> Load_RefData(const std::string& name) {
    auto text = Resources::Instance().ReadAsset(basic_refdata + name + ".txt");
    if (!text) Log::Error("Failed Load_RefData from {}", basic_refdata + name);
    return text;
}

const Node* Load_UI(const std::string& name) {
    // The name "RateWindow" gives "ui/Win_RateWindow".
    return LoadTemplate(basic_ui + "Win_" + name, "UIPrb_Local");
}

const Node* Load_UIPrefab(const std::string& name) {
    return LoadTemplate(basic_ui + "Prefab/" + name, "Load_UIPrefab");
}

const Node* Load_Prefab(const std::string& name) {
    return LoadTemplate("Prefab/" + name, "Load_UIPrefab");
}

const Node* Load_Avatar(const std::string& name) {
    return LoadTemplate("Atlas/Avatar/" + name, "Load_UIPrefab");
}

const Node* Load_Anim(const std::string& name) {
    return LoadTemplate("Atlas/Anim/" + name, "Load_Anim");
}

const Node* Load_Asset(const std::string& path, const std::string& name) {
    return LoadTemplate(path + "/" + name, "Load_Asset");
}

const Sprite* Load_UISprite(const std::string& pack, const std::string& name) {
    // The nearest folder wins. For the pack "UI/World_1/Study" this tries
    // "Atlas/UI/World_1/Study", "Atlas/UI/World_1" and "Atlas/UI"; the next cut leaves "Atlas",
    // which ends the loop unsearched. Until then the folder still has a slash, so rfind cannot
    // fail.
    for (std::string folder = "Atlas/" + pack; folder != "Atlas"; folder.erase(folder.rfind('/'))) {
        if (const Sprite* sprite =
                SpriteLibrary::Instance().Find(fmt::format("{}/{}", folder, name)))
            return sprite;
    }
    // Reached only when every level has failed; a sprite found in a higher folder logs nothing
    // here.
    Log::Error("Load_UISprite: sprite = Atlas/{}/{}, failed!", pack, name);
    return nullptr;
}

std::shared_ptr<const AudioClip> Load_Music(const std::string& name) {
    auto clip = AudioClip::Load(basic_music + name);
    if (!clip) Log::Error("Failed Load_Music from {}", basic_music + name);
    return clip;
}

}  // namespace ham::LocalAssetMgr
