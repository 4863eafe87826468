#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace ham {

/// The part of the window that shows the game. The interface is laid out for shapes from 9:21 to
/// 3:4, as phones have; a window of another shape shows the game at the nearest of those, as large
/// as fits and in the middle, with bands beside it or above and below it.
struct Letterbox {
    /// The narrowest and the widest shape, as width over height.
    static constexpr float kNarrowest = 9.0f / 21;
    static constexpr float kWidest = 3.0f / 4;
    /// What the bands show.
    static constexpr Color kBandColor{0.106f, 0.145f, 0.247f};

    /// In pixels, which count from the bottom left.
    glm::ivec2 offset{0};
    glm::ivec2 size{1};

    static Letterbox For(glm::ivec2 window);

    /// A pixel of the window as a pixel of the game's screen.
    Vec2 ToScreen(Vec2 windowPixel) const { return windowPixel - Vec2(offset); }
    bool Shows(Vec2 windowPixel) const;
};

}  // namespace ham
