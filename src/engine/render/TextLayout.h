#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace ham {

struct Glyph;

struct TextStyle {
    float size = 30;
    /// Where the text sits in its box: (0, 0) is bottom left, (1, 1) top right.
    Vec2 align{0.5f};
    bool wrap = false;
    /// The text shrinks until it fits its box, but not below this size.
    float minSize = 30;
    /// From baseline to baseline, in ems.
    float lineSpacing = 1.15f;
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    /// On the baseline, from the box's bottom left corner.
    Vec2 pen{0};
    float size = 0;
    /// Set inside a `<color>` tag.
    std::optional<Color> color;
};

/// UTF-8 text with `<color=#RRGGBB>` and `<size=N>` tags, set in a box. Any other tag is text.
struct TextLayout {
    static TextLayout Of(std::string_view text, const TextStyle& style, Vec2 box);

    std::vector<PlacedGlyph> glyphs;
    /// The room that the text takes; a line is one em high, with its capitals in the middle.
    Vec2 extent{0};
    /// The style's size after shrinking.
    float size = 0;
    bool fits = true;
};

}  // namespace ham
