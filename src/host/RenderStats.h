#pragma once

#include <cstddef>

namespace ham {

/// What one pass, or one whole frame, asked of the driver.
struct RenderStats {
    std::size_t drawCalls = 0;
    std::size_t triangles = 0;

    RenderStats& operator+=(const RenderStats& other) {
        drawCalls += other.drawCalls;
        triangles += other.triangles;
        return *this;
    }
};

}  // namespace ham
