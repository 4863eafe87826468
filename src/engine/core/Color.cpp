/*
 * Parses hex colours into float parts and blends two colours part by part.
 */
#include "engine/core/Color.h"

#include <array>
#include <charconv>
#include <cmath>

namespace ham {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    const size_t size = text.size();
    if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;

    const size_t width = size <= 4 ? 1 : 2;
    // Alpha stays 1 when the text has no digits for it.
    std::array<float, 4> parts{1, 1, 1, 1};
    for (size_t i = 0; i < size / width; ++i) {
        const char* first = text.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so a pair like "1G" is
        // refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return {};
        // One digit counts as if doubled: 8/15 equals 0x88/255.
        parts[i] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

Color Mix(Color from, Color to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

}  // namespace ham
