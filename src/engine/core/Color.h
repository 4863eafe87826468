#pragma once

#include <optional>
#include <string_view>

namespace ham {

/// An sRGB colour with straight alpha, each part from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads RGB, RGBA, RRGGBB or RRGGBBAA in hex digits, with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};

Color Mix(Color from, Color to, float t);

}  // namespace ham
