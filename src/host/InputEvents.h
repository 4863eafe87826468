#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace ham {

/// Passes a mouse, touch, wheel or key event on to the running App, and ignores any other.
/// Positions go to the App as pixels of the game's screen, which lies within the window's
/// letterbox.
void ReportInput(const SDL_Event& event, Vec2 windowSize, Vec2 pixelSize);

}  // namespace ham
