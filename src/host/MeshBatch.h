#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "host/Gl.h"
#include "host/RenderStats.h"

namespace ham {

class MeshPool;
struct Mesh;
struct MeshInstance;

/// Draws any number of meshes, each any number of times, in a handful of calls.
///
/// A mesh's count of copies is split into powers of two, and each power has one instanced call that
/// draws every mesh with a share in it: 13 pigs go in the calls for 8, 4 and 1, the last of which
/// also draws all that appears only once. A face that all copies in a call turn away is left out.
class MeshBatch {
public:
    enum class Triangles { All, Casting };

    /// The start of a vertex shader: the attributes, and `FindCopy()` for the copy being drawn.
    static const std::string_view kShaderPrelude;

    explicit MeshBatch(const MeshPool& pool);

    /// Draws with `program`, which must be in use. The pool must hold the meshes. `eye` is a point,
    /// or with w = 0 the direction towards one that is infinitely far.
    RenderStats Draw(std::span<const MeshInstance* const> instances, Triangles triangles, Vec4 eye,
                     const gl::Program& program);

private:
    struct Group {
        const Mesh* mesh = nullptr;
        std::uint32_t count = 0;
        /// The number of its first copy, among those of all meshes.
        std::uint32_t first = 0;
    };

    struct Call {
        std::uint32_t copies;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    void FillTable(std::span<const MeshInstance* const> instances, Vec4 eye);
    void UploadTable();
    void PlanCalls(Triangles triangles);
    void AddIndices(const Mesh& mesh, Triangles triangles, std::span<const Vec4> eyes);

    const MeshPool& m_pool;
    gl::VertexArray m_vertexArray;
    gl::Buffer m_indexBuffer;
    gl::Texture m_tableTexture;
    GLsizei m_tableRows = 0;

    std::vector<Group> m_groups;
    /// For each slot its first copy's texel and its count; then four texels for each copy.
    std::vector<Vec4> m_table;
    /// The eye in the space of each copy.
    std::vector<Vec4> m_eyes;
    std::vector<std::uint32_t> m_indices;
    std::vector<Call> m_calls;
};

}  // namespace ham
