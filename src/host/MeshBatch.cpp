/*
 * Turns a list of mesh instances into a few instanced draw calls. Draw sorts the copies by mesh
 * into a table, uploads it as a float texture, then plans a call for each power of two that is
 * needed and lists the indices it draws. The vertex shader goes the other way, from a vertex's
 * slot to the table and from there to the placement and tint of its copy. Both sides must agree on
 * the table's layout and on which copies a call takes.
 */
#include "host/MeshBatch.h"

#include <algorithm>
#include <bit>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/matrix.hpp>
#include <ranges>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "host/MeshPool.h"

namespace ham {
namespace {

// Texel() in the shader has this width built in, as index & 1023 and index >> 10, so they can only
// change together.
constexpr std::size_t kTableWidth = 1024;
// Three rows of the placement and one tint. FindCopy() steps by the same 4.
constexpr std::uint32_t kTexelsPerCopy = 4;

float Footprint(const Mesh& mesh) {
    return mesh.bounds.Size().x * mesh.bounds.Size().z;
}

}  // namespace

// The bits of a mesh's count below uCopies stand for copies that the smaller calls draw, so a call
// starts after those. With 13 copies, the call for 8 starts at 13 & 7 = 5 and draws 5 to 12, the
// call for 4 draws 1 to 4, and the call for 1 draws copy 0.
const std::string_view MeshBatch::kShaderPrelude = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSlot;
uniform highp sampler2D uTable;
uniform int uCopies;

struct Copy {
    mat3x4 rows;
    vec3 tint;
};

vec4 Texel(int index) {
    return texelFetch(uTable, ivec2(index & 1023, index >> 10), 0);
}

Copy FindCopy() {
    ivec2 slot = ivec2(Texel(int(aSlot)).xy);
    int at = slot.x + 4 * ((slot.y & (uCopies - 1)) + gl_InstanceID);
    return Copy(mat3x4(Texel(at), Texel(at + 1), Texel(at + 2)), Texel(at + 3).rgb);
}
)";

MeshBatch::MeshBatch(const MeshPool& pool) : m_pool{pool} {
    glBindVertexArray(m_vertexArray);
    pool.BindAttributes();
    // The vertex array remembers this binding, so Draw reaches the index buffer by binding the
    // array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, m_tableTexture);
    gl::SetSampling(GL_NEAREST);
}

RenderStats MeshBatch::Draw(std::span<const MeshInstance* const> instances, Triangles triangles,
                            Vec4 eye, const gl::Program& program) {
    // PlanCalls looks for the largest group, which must exist.
    if (instances.empty()) return {};
    FillTable(instances, eye);
    UploadTable();
    PlanCalls(triangles);

    glBindVertexArray(m_vertexArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m_indices.size() * sizeof(std::uint32_t)),
                 m_indices.data(), GL_STREAM_DRAW);
    const GLint copiesUniform = program.Uniform("uCopies");
    RenderStats stats;
    for (const Call& call : m_calls) {
        const std::size_t offset = call.firstIndex * sizeof(std::uint32_t);
        glUniform1i(copiesUniform, GLint(call.copies));
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(call.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(offset), GLsizei(call.copies));
        stats += {1, call.indexCount / 3 * call.copies};
    }
    glBindVertexArray(0);
    return stats;
}

void MeshBatch::FillTable(std::span<const MeshInstance* const> instances, Vec4 eye) {
    m_groups.assign(m_pool.SlotCount(), {});
    for (const MeshInstance* instance : instances) {
        Group& group = m_groups[m_pool.Find(instance->mesh).slot];
        group.mesh = instance->mesh;
        ++group.count;
    }

    const std::size_t slots = m_groups.size();
    const auto texelOf = [&](std::size_t copy) { return slots + copy * kTexelsPerCopy; };
    // Whole rows, as the upload takes nothing less: 10 slots and 300 copies need 1210 texels and
    // get 2048.
    m_table.resize((texelOf(instances.size()) / kTableWidth + 1) * kTableWidth);
    m_eyes.resize(instances.size());
    std::uint32_t copies = 0;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        m_table[slot] = {texelOf(copies), m_groups[slot].count, 0, 0};
        // For now `first` is the end of the group. Counts of 2 and 3 give 2 and 5, which the loop
        // below counts down to 0 and 2.
        m_groups[slot].first = copies += m_groups[slot].count;
    }

    // From the back, which leaves each group's `first` where it belongs.
    for (const MeshInstance* instance : instances | std::views::reverse) {
        const std::uint32_t copy = --m_groups[m_pool.Find(instance->mesh).slot].first;
        // glm stores columns, so the transpose makes rows[0] to rows[2] the rows that the shader
        // multiplies by. The fourth row of an affine placement is 0, 0, 0, 1 and is left out.
        const Mat4 rows = glm::transpose(instance->placement);
        std::size_t at = texelOf(copy);
        for (int row = 0; row < 3; ++row) m_table[at++] = rows[row];
        m_table[at] = {instance->tint.r, instance->tint.g, instance->tint.b, 1};
        m_eyes[copy] = glm::affineInverse(instance->placement) * eye;
    }
}

void MeshBatch::UploadTable() {
    const auto rows = static_cast<GLsizei>(m_table.size() / kTableWidth);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_tableTexture);
    // The texture only grows. Rows left over from a larger frame keep old data, but no slot points
    // there.
    if (rows > m_tableRows) {
        m_tableRows = rows;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kTableWidth, rows, 0, GL_RGBA, GL_FLOAT,
                     nullptr);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kTableWidth, rows, GL_RGBA, GL_FLOAT, m_table.data());
}

void MeshBatch::PlanCalls(Triangles triangles) {
    // Small things first and the ground last, so that little is shaded only to be painted over.
    std::erase_if(m_groups, [](const Group& group) { return group.count == 0; });
    // From here on a group's place in the list is no longer its slot, so FillTable has to be done
    // with it. Equal footprints fall back on `first`, which keeps their order settled.
    std::ranges::sort(m_groups, {}, [](const Group& group) {
        return std::pair{Footprint(*group.mesh), group.first};
    });

    m_indices.clear();
    m_calls.clear();
    const std::uint32_t most = std::ranges::max(m_groups, {}, &Group::count).count;
    for (std::uint32_t copies = std::bit_floor(most); copies > 0; copies /= 2) {
        const std::size_t first = m_indices.size();
        for (const Group& group : m_groups) {
            if (!(group.count & copies)) continue;
            // The same start as in FindCopy(), so that the eyes tested belong to the copies drawn.
            const std::uint32_t firstCopy = group.first + (group.count & (copies - 1));
            AddIndices(*group.mesh, triangles, std::span{m_eyes}.subspan(firstCopy, copies));
        }
        // A power that no group has, or whose faces are all turned away, costs no call.
        if (m_indices.size() > first) m_calls.push_back({copies, first, m_indices.size() - first});
    }
}

void MeshBatch::AddIndices(const Mesh& mesh, Triangles triangles, std::span<const Vec4> eyes) {
    const MeshPool::Entry& entry = m_pool.Find(&mesh);
    const std::size_t count =
        triangles == Triangles::Casting ? mesh.castingIndexCount : mesh.indices.size();
    for (std::size_t i = 0; i < count; i += 3) {
        // The plane and the eye are both in the mesh's own space. With w = 1 this tells the side
        // on which a point lies, with w = 0 whether the face looks towards a direction.
        const auto faces = [&](Vec4 eye) { return glm::dot(entry.planes[i / 3], eye) > 0; };
        if (std::ranges::none_of(eyes, faces)) continue;
        for (std::size_t corner = i; corner < i + 3; ++corner)
            m_indices.push_back(entry.indices[corner]);
    }
}

}  // namespace ham
