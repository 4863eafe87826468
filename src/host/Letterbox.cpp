/*
 * Fits the game's picture into a window. A window that is too wide loses width and one that is too
 * narrow loses height, never both, and the rest is split evenly into two bands.
 */
#include "host/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace ham {

Letterbox Letterbox::For(glm::ivec2 window) {
    // Keeps the division below from meeting a zero height.
    window = glm::max(window, glm::ivec2(1));
    const float shape = float(window.x) / float(window.y);
    const float shown = std::clamp(shape, kNarrowest, kWidest);
    glm::ivec2 size = window;
    if (shown < shape) size.x = std::max(1, int(std::lround(float(window.y) * shown)));
    if (shown > shape) size.y = std::max(1, int(std::lround(float(window.x) / shown)));
    return {.offset = (window - size) / 2, .size = size};
}

bool Letterbox::Shows(Vec2 windowPixel) const {
    const Vec2 pixel = ToScreen(windowPixel);
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < float(size.x) && pixel.y < float(size.y);
}

}  // namespace ham
