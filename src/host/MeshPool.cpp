/*
 * Packs the vertices of many meshes into one GL buffer and keeps, for each mesh, its slot, its
 * shifted indices and the planes of its triangles. Hold adds what is absent, and when the buffer
 * is full it empties the pool and starts again. It therefore has to run before a batch looks up
 * slots for drawing, and nobody may keep a slot or an entry across it.
 */
#include "host/MeshPool.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace ham {
namespace {

constexpr std::size_t kFirstCapacity = 1 << 17;

// The mesh's vertex comes first, so offsets within MeshVertex also hold within PoolVertex.
struct PoolVertex {
    MeshVertex vertex;
    float slot;
};

void BindAttribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Integer types are normalised: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(PoolVertex),
                          reinterpret_cast<const void*>(offset));
}

std::vector<Vec4> PlanesOf(const Mesh& mesh) {
    std::vector<Vec4> planes;
    planes.reserve(mesh.TriangleCount());
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) {
            return mesh.vertices[mesh.indices[i + n]].position;
        };
        // The length does not matter, as MeshBatch only looks at the sign. A triangle without area
        // gets a plane of zeros and counts as facing nobody.
        const Vec3 outwards = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        planes.emplace_back(outwards, -glm::dot(outwards, corner(0)));
    }
    return planes;
}

}  // namespace

void MeshPool::Hold(std::span<const MeshInstance* const> instances) {
    const auto add = [this](const MeshInstance* instance) { return TryAdd(*instance->mesh); };
    // A mesh that does not fit ends the pass. After StartOver every mesh is added anew, from the
    // first.
    while (!std::ranges::all_of(instances, add)) {
        std::size_t alive = 0;
        for (const auto& [address, entry] : m_entries) {
            if (const auto mesh = entry.mesh.lock()) alive += mesh->vertices.size();
        }
        // Room is reused if less than half of it serves living meshes: with 120000 vertices used
        // and 50000 alive, the size stays. An empty pool has 0 < 0, which is false, and so gets
        // its first capacity.
        const bool mostlyDead = alive * 2 < m_used;
        StartOver(mostlyDead ? m_capacity : std::max(m_capacity * 2, kFirstCapacity));
    }
}

void MeshPool::BindAttributes() const {
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    BindAttribute(0, 3, GL_FLOAT, offsetof(MeshVertex, position));
    BindAttribute(1, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    BindAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
    BindAttribute(3, 1, GL_FLOAT, offsetof(PoolVertex, slot));
}

bool MeshPool::TryAdd(const Mesh& mesh) {
    if (m_entries.contains(&mesh)) return true;
    if (m_used + mesh.vertices.size() > m_capacity) return false;

    // The number of entries before this one is the next free slot, so slots run from 0 without
    // gaps.
    Entry entry{mesh.weak_from_this(), static_cast<std::uint32_t>(SlotCount()), mesh.indices,
                PlanesOf(mesh)};
    for (std::uint32_t& index : entry.indices) index += static_cast<std::uint32_t>(m_used);

    std::vector<PoolVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const MeshVertex& vertex : mesh.vertices) vertices.push_back({vertex, float(entry.slot)});
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(m_used * sizeof(PoolVertex)),
                    GLsizeiptr(vertices.size() * sizeof(PoolVertex)), vertices.data());

    m_used += vertices.size();
    m_entries.emplace(&mesh, std::move(entry));
    return true;
}

void MeshPool::StartOver(std::size_t capacity) {
    m_entries.clear();
    m_used = 0;
    m_capacity = capacity;
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    // The buffer keeps its name, so vertex arrays that point at it stay valid. Its contents are
    // lost, which is why the entries go too.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity * sizeof(PoolVertex)), nullptr,
                 GL_STATIC_DRAW);
}

}  // namespace ham
