#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/UiDrawList.h"

namespace ham {

/// The one texture of the interface. Sprites and glyphs are rasterised into it when first drawn,
/// with premultiplied alpha.
class UiAtlas {
public:
    struct Region {
        Vec2 origin{0};
        Vec2 size{0};
    };

    UiAtlas() = default;
    ~UiAtlas();
    UiAtlas(const UiAtlas&) = delete;
    UiAtlas& operator=(const UiAtlas&) = delete;

    /// Binds the texture, first making one that is large enough for a screen of this height.
    void Bind(int screenHeight);
    /// Rasterises the sprites that are new in this list side by side, as a window brings many.
    void Prepare(const UiDrawList& list);
    /// Where the brush's picture lies; none when there is no room for it.
    std::optional<Region> Find(const UiBrush& brush);
    /// Forgets every picture. Whatever refers to them must have been drawn.
    void Clear();

private:
    struct Bitmap;
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    std::uint64_t KeyOf(const UiBrush& brush) const;
    Bitmap Rasterise(const UiBrush& brush) const;
    float DensityStep(const UiBrush& brush) const;
    static Bitmap Rasterise(const Sprite& sprite, float density, bool grey);
    static Bitmap Rasterise(const Glyph& glyph);
    std::optional<Region> Store(std::uint64_t key, const Bitmap& bitmap);
    Shelf* FindShelf(int width, int height);

    unsigned m_texture = 0;
    int m_side = 0;
    float m_oversampling = 1;
    std::vector<Shelf> m_shelves;
    std::unordered_map<std::uint64_t, Region> m_regions;
};

}  // namespace ham
