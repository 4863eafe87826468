#pragma once

#include <array>

#include "engine/render/Bounds.h"

namespace ham {

/// The space that a camera or the sun's shadow map takes in.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May say yes for a box just outside a corner, but never no for one that shows.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> m_planes;
};

}  // namespace ham
