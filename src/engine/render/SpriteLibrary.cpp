/*
 * Loads each sprite at most once per path and remembers failures as empty entries, so a missing or
 * bad file is not read again.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/scene/Resources.h"

namespace ham {

const Sprite* SpriteLibrary::Find(const std::string& path) {
    auto [entry, isNew] = m_sprites.try_emplace(path);
    std::optional<Sprite>& sprite = entry->second;
    if (auto svg = isNew ? Resources::Instance().ReadAsset(path + ".svg") : std::nullopt) {
        // "Atlas/UI/icon_coin" is named "icon_coin"; a path without a slash is its own name.
        sprite = Sprite::FromSvg(path.substr(path.rfind('/') + 1), std::move(*svg));
        if (!sprite) Log::Error("Bad sprite {}: the root element gives no width and height", path);
    }
    return sprite ? &*sprite : nullptr;
}

}  // namespace ham
