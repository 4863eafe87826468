/*
 * Draws a list of polygons in as few calls as the atlas allows. Draw looks up each brush in the
 * atlas, Append adds the polygon to two vectors as a triangle fan, and Flush uploads both vectors
 * and draws them at once. One program and one texture serve the whole list, so a single call is
 * enough unless the atlas fills up midway.
 */
#include "host/UiPass.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace ham {
namespace {

// Positions arrive in clip space and pass through as they are. All corners of a polygon carry the
// same gain, bias and color, so these are flat.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec2 gainAndBias;
layout(location = 3) in vec4 color;
out vec2 vUv;
flat out vec2 vGainAndBias;
flat out vec4 vColor;
void main() {
    gl_Position = position;
    vUv = uv;
    vGainAndBias = gainAndBias;
    vColor = color;
})";

// A sprite passes through with gain 1 and bias 0; a glyph's distance becomes its coverage.
// Tinting spares the ink of a drawing, so that outlines match whatever colour they go round.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D atlas;
in vec2 vUv;
flat in vec2 vGainAndBias;
flat in vec4 vColor;
out vec4 result;
const vec3 kInk = vec3(0.153, 0.212, 0.353);
void main() {
    vec4 texel = clamp(texture(atlas, vUv) * vGainAndBias.x + vGainAndBias.y, 0.0, 1.0);
    float ink = (texel.a - max(texel.r, texel.g)) / (1.0 - kInk.g);
    result = texel * vColor + vec4(kInk * ink * (vColor.a - vColor.rgb), 0.0);
})";

GLuint LinkProgram() {
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked for deletion here; it goes when the program does.
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, kVertexShader);
    attach(GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    return program;
}

}  // namespace

UiPass::UiPass() : m_program(LinkProgram()) {
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // The vertex array remembers this binding and the attributes below, but not the
    // GL_ARRAY_BUFFER binding. That is why Draw binds the vertex buffer again before Flush uploads
    // to it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    const auto attribute = [](GLuint index, GLint floats, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 4, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 2, offsetof(Vertex, gainAndBias));
    attribute(3, 4, offsetof(Vertex, color));
    glBindVertexArray(0);
}

UiPass::~UiPass() {
    glDeleteBuffers(1, &m_indexBuffer);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteProgram(m_program);
}

UiPass::Stats UiPass::Draw(const UiDrawList& list, int width, int height) {
    Stats stats;
    if (list.polygons.empty()) return stats;

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The texels and the vertex colors are premultiplied, so the source counts in full.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(m_program);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // The texture must be bound before Prepare and Find put pictures into it.
    m_atlas.Bind(height);
    m_atlas.Prepare(list);

    const UiVertex* corners = list.vertices.data();
    for (const UiPolygon& polygon : list.polygons) {
        auto region = m_atlas.Find(polygon.brush);
        // The waiting polygons refer to pictures in the atlas, so they are drawn before it is
        // cleared. A second miss means that the picture does not fit even an empty atlas, and the
        // polygon is left out.
        if (!region) {
            Flush(stats);
            m_atlas.Clear();
            region = m_atlas.Find(polygon.brush);
        }
        if (region) Append(polygon, corners, *region);
        // The corners of all polygons lie end to end, so those of a polygon that was left out must
        // be stepped over too.
        corners += polygon.vertexCount;
    }
    Flush(stats);

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    return stats;
}

void UiPass::Append(const UiPolygon& polygon, const UiVertex* corners, UiAtlas::Region region) {
    const UiBrush& brush = polygon.brush;
    // Premultiplies: red at half opacity, (1, 0, 0, 0.5), becomes (0.5, 0, 0, 0.5).
    const Vec4 color = Vec4(brush.color.r, brush.color.g, brush.color.b, 1) * brush.color.a;
    const auto first = std::uint32_t(m_vertices.size());
    for (std::uint32_t i = 0; i < polygon.vertexCount; ++i) {
        // A corner's uv runs from 0 to 1 within its picture. With a region at 0.5 of size 0.25, a
        // uv of 1 lands at 0.75 in the atlas.
        m_vertices.push_back({corners[i].position,
                              region.origin + corners[i].uv * region.size,
                              {brush.gain, brush.bias},
                              color});
        // Four corners give the triangles 0-1-2 and 0-2-3, counted from first. A fan covers convex
        // polygons only, and fewer than three corners add no triangle.
        if (i >= 2) m_indices.insert(m_indices.end(), {first, first + i - 1, first + i});
    }
}

void UiPass::Flush(Stats& stats) {
    if (m_indices.empty()) return;
    // Each upload replaces the whole store, so an earlier call of the same frame keeps the data it
    // was given.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_vertices.size() * sizeof(Vertex)), m_vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m_indices.size() * sizeof(std::uint32_t)),
                 m_indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(m_indices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += int(m_indices.size() / 3);
    m_vertices.clear();
    m_indices.clear();
}

}  // namespace ham
