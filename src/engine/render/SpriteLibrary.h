#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/App.h"
#include "engine/render/Sprite.h"

namespace ham {

/// The sprites of a run, read on first use and kept.
class SpriteLibrary : public Singleton<SpriteLibrary> {
public:
    /// The sprite at a resource path such as "Atlas/UI/icon_coin"; null when it is missing or bad.
    const Sprite* Find(const std::string& path);

private:
    std::map<std::string, std::optional<Sprite>> m_sprites;
};

}  // namespace ham
