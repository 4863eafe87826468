#pragma once

#include "engine/scene/Node.h"

namespace ham {

/// A placement to come back to.
struct PointData {
    Vec3 pos{0};
    Vec3 euler{0};
    Vec3 scale{1};

    static PointData LocalOf(const Node& node) {
        return {node.LocalPosition(), node.LocalEuler(), node.LocalScale()};
    }
};

}  // namespace ham
