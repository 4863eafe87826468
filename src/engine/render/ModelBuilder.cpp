/*
 * Pools the vertices and triangles of all added surfaces, then sorts the triangles into chunks and
 * makes a mesh of each. Add fixes the winding and grows the total bounds, from which Build decides
 * whether to split. Build leaves the pool as it is, so more can be added and built again.
 */
#include "engine/render/ModelBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/render/Surface.h"

namespace ham {
namespace {

constexpr float kChunkSize = 6;
constexpr float kLargestWholeModel = 2 * kChunkSize;

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

float Spread(const Bounds& bounds) {
    return std::max(bounds.Size().x, bounds.Size().z);
}

/// Long triangles get chunks of their own, or they would keep their small neighbours in view.
using ChunkKey = std::tuple<bool, float, float>;

ChunkKey ChunkOf(const Bounds& triangle) {
    // Height plays no part in the cell. Floor rounds down, so a centre at x = -1 falls in cell -1
    // and one at x = 7 in cell 1.
    const Vec3 cell = glm::floor(triangle.Center() / kChunkSize);
    return {Spread(triangle) > kChunkSize, cell.x, cell.z};
}

}  // namespace

void ModelBuilder::Add(const Surface& surface, const Finish& finish) {
    // The surface counts its points from 0, so its indices are shifted past the vertices already
    // pooled.
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    const Color color = finish.color;
    const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(finish.glow)};
    for (const Surface::Point& point : surface.points) {
        m_vertices.push_back({point.position, point.normal, bytes});
    }
    for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
        Triangle triangle{{}, finish.castsShadow, {}};
        Vec3 outside{0};
        for (std::size_t corner = 0; corner < 3; ++corner) {
            triangle.corners[corner] = first + surface.indices[i + corner];
            triangle.bounds.Add(m_vertices[triangle.corners[corner]].position);
            outside += m_vertices[triangle.corners[corner]].normal;
        }
        auto& [a, b, c] = triangle.corners;
        const Vec3 ab = m_vertices[b].position - m_vertices[a].position;
        const Vec3 ac = m_vertices[c].position - m_vertices[a].position;
        // Positive when the winding agrees with the summed corner normals. Otherwise two corners
        // are swapped, which also puts mirrored shapes right.
        const float facing = glm::dot(glm::cross(ab, ac), outside);
        // A NaN or infinite corner drops the triangle before it reaches the bounds. Its vertices
        // stay in the pool, but BuildMesh copies just those that a triangle uses.
        if (!std::isfinite(facing)) continue;
        if (facing < 0) std::swap(b, c);
        m_bounds.Add(triangle.bounds);
        m_triangles.push_back(triangle);
    }
}

Model ModelBuilder::Build() const {
    const bool whole = Spread(m_bounds) <= kLargestWholeModel;
    std::map<ChunkKey, std::vector<const Triangle*>> chunks;
    for (const Triangle& triangle : m_triangles) {
        chunks[whole ? ChunkKey{} : ChunkOf(triangle.bounds)].push_back(&triangle);
    }
    Model model;
    for (auto& [key, triangles] : chunks) model.push_back(BuildMesh(std::move(triangles)));
    return model;
}

std::shared_ptr<const Mesh> ModelBuilder::BuildMesh(std::vector<const Triangle*> triangles) const {
    // What casts no shadow is mostly layers of ground. Top layer first, the rest is never shaded.
    const auto casting = [](const Triangle* triangle) { return triangle->castsShadow; };
    // This is the tail of `triangles`, so sorting it reorders the list itself and leaves the
    // casting ones in front.
    const auto ground = std::ranges::stable_partition(triangles, casting);
    std::ranges::stable_sort(ground, std::greater{},
                             [](const Triangle* triangle) { return triangle->bounds.max.y; });

    auto mesh = std::make_shared<Mesh>();
    // Counts indices, not triangles: 10 triangles with 4 of ground give 18.
    mesh->castingIndexCount = (triangles.size() - ground.size()) * 3;
    std::unordered_map<std::uint32_t, std::uint32_t> renumbered;
    for (const Triangle* triangle : triangles) {
        mesh->bounds.Add(triangle->bounds);
        for (const std::uint32_t corner : triangle->corners) {
            const auto next = static_cast<std::uint32_t>(mesh->vertices.size());
            // A corner met for the first time gets the next number and its vertex is copied; later
            // uses share it. Pool corners 7, 9, 7 become 0, 1, 0.
            const auto [entry, isNew] = renumbered.try_emplace(corner, next);
            if (isNew) mesh->vertices.push_back(m_vertices[corner]);
            mesh->indices.push_back(entry->second);
        }
    }
    return mesh;
}

}  // namespace ham
