#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "host/Gl.h"

namespace ham {

struct Mesh;
struct MeshInstance;

/// Keeps the vertices of every mesh in one buffer, so that one call can draw many different meshes.
/// Each vertex carries its mesh's slot, by which the shader finds where the mesh stands.
class MeshPool {
public:
    struct Entry {
        /// Holds the mesh's address, so that no later mesh can be taken for it.
        std::weak_ptr<const Mesh> mesh;
        std::uint32_t slot = 0;
        /// The mesh's indices, counted in the shared buffer.
        std::vector<std::uint32_t> indices;
        /// Of each triangle, positive on its outer side.
        std::vector<Vec4> planes;
    };

    /// Makes sure that all these meshes are in the pool. Slots may change.
    void Hold(std::span<const MeshInstance* const> instances);
    const Entry& Find(const Mesh* mesh) const { return m_entries.at(mesh); }
    std::size_t SlotCount() const { return m_entries.size(); }

    /// Points the attributes of the bound vertex array at the pool.
    void BindAttributes() const;

private:
    bool TryAdd(const Mesh& mesh);
    void StartOver(std::size_t capacity);

    gl::Buffer m_buffer;
    std::size_t m_capacity = 0;
    std::size_t m_used = 0;
    std::unordered_map<const Mesh*, Entry> m_entries;
};

}  // namespace ham
