#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace ham {

/// A box along the axes. It starts empty and grows round what is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box round this one once it has been placed. Not for an empty box.
    Bounds Placed(const Mat4& placement) const {
        const Vec3 center{placement * Vec4{Center(), 1}};
        const Vec3 half = Size() * 0.5f;
        const Vec3 reach = glm::abs(Vec3{placement[0]}) * half.x +
                           glm::abs(Vec3{placement[1]}) * half.y +
                           glm::abs(Vec3{placement[2]}) * half.z;
        return {center - reach, center + reach};
    }
};

}  // namespace ham
