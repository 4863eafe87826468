#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Bounds.h"

namespace ham {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{kUp};
    /// Red, green, blue, and how far the colour glows instead of taking the light.
    std::array<std::uint8_t, 4> color{};
};

/// Coloured triangles, clockwise when seen from outside. A mesh is always shared and never changes,
/// so a renderer may keep its own copy.
struct Mesh : std::enable_shared_from_this<Mesh> {
    std::vector<MeshVertex> vertices;
    /// The triangles that cast a shadow come first.
    std::vector<std::uint32_t> indices;
    std::size_t castingIndexCount = 0;
    Bounds bounds;

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

/// One baked list of shapes: a single mesh, or the chunks of a large one.
using Model = std::vector<std::shared_ptr<const Mesh>>;

}  // namespace ham
