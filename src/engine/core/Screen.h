#pragma once

#include "engine/core/App.h"
#include "engine/core/Math.h"

namespace ham {

/// The display. The host writes its size and honours the two wishes.
struct Screen : Singleton<Screen> {
    /// In pixels, which count from the bottom left.
    Vec2 size{540, 960};
    bool keepAwake = false;
    int vSyncCount = 1;
};

}  // namespace ham
