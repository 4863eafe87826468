/*
 * Takes six planes out of a view-projection matrix and rejects a box that lies wholly behind one
 * of them.
 */
#include "engine/render/Frustum.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace ham {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    m_planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(m_planes, [&](Vec4 plane) {
        const Vec3 normal{plane};
        // Tests the corner farthest along the normal. Its length does not matter, since just the
        // sign counts.
        return glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w >= 0;
    });
}

}  // namespace ham
