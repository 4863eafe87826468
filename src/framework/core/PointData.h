/*
 * Holds a position, Euler angles and a scale, given directly or copied from a node.
 */
#pragma once

#include "engine/scene/Node.h"

namespace ham {

/// A placement to come back to.
struct PointData {
    PointData() = default;
    // Without a size the scale is 0 here, but 1 in a default-constructed or Reset value.
    PointData(Vec3 at, Vec3 turn, Vec3 size = Vec3{0}) : pos(at), euler(turn), scale(size) {}
    // The choice of space is not recorded, so whoever applies the data must use the same one.
    PointData(const Node& node, bool local)
        : pos(local ? node.LocalPosition() : node.Position()),
          euler(local ? node.LocalEuler() : node.Euler()),
          scale(local ? node.LocalScale() : node.WorldScale()) {}

    void SetPos(Vec3 value) { pos = value; }
    void SetEuler(Vec3 value) { euler = value; }
    void SetData(const PointData& other) { *this = other; }
    void Reset() { *this = {}; }

    Vec3 pos{0};
    Vec3 euler{0};
    Vec3 scale{1};
};

}  // namespace ham
