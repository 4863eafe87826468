#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace ham {

struct Surface;

struct Finish {
    Color color;
    /// From 0, lit like everything else, to 1, the plain colour in sun and shade.
    float glow = 0;
    bool castsShadow = true;
};

/// Gathers coloured surfaces into one mesh, or into chunks when they spread so far that only some
/// will be in view at a time.
class ModelBuilder {
public:
    void Add(const Surface& surface, const Finish& finish);
    std::size_t TriangleCount() const { return m_triangles.size(); }
    Model Build() const;

private:
    struct Triangle {
        std::array<std::uint32_t, 3> corners;
        bool castsShadow;
        Bounds bounds;
    };

    std::shared_ptr<const Mesh> BuildMesh(std::vector<const Triangle*> triangles) const;

    std::vector<MeshVertex> m_vertices;
    std::vector<Triangle> m_triangles;
    Bounds m_bounds;
};

}  // namespace ham
