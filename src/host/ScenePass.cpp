/*
 * Draws a frame's meshes twice: their depth as seen from the sun, then in colour with that depth
 * as the shadow map. DrawShadows also prepares what DrawLit uses: the shadow view, the list of
 * visible meshes and the pool that holds their vertices. DrawLit must therefore follow it with the
 * same list, which has to stay unchanged in between, as the culled lists point into it.
 */
#include "host/ScenePass.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"

namespace ham {
namespace {

constexpr int kShadowMapSize = 1024;
/// A surface looks up its shadow this many texels away from itself, and so does not shade itself.
constexpr float kNormalOffsetTexels = 1.2f;
// The first bias grows with a triangle's slope as the sun sees it, the second is the same for all,
// in the smallest steps of depth.
constexpr float kSlopeBias = 1.5f;
constexpr float kDepthBias = 4;
/// A sun lower than this lights the ground as if it stood this high.
constexpr float kLowestSun = 0.2f;

// The placement's rows are the columns of a mat3x4, so the vector goes on the left of the product.
constexpr std::string_view kShadowVertexShader = R"(
uniform mat4 uViewProjection;

void main() {
    gl_Position = uViewProjection * vec4(vec4(aPosition, 1.0) * FindCopy().rows, 1.0);
}
)";

// Only depth is kept, and the target has no colour to write.
constexpr std::string_view kShadowFragmentShader = "void main() {}";

// All light is worked out for each vertex, which leaves a pixel only its shadow to look up.
constexpr std::string_view kLitVertexShader = R"(
uniform mat4 uViewProjection;
uniform mat4 uShadowProjection;
uniform float uNormalOffset;
uniform vec3 uToSun;  // Of such a length that level ground gets exactly 1.
uniform vec3 uSun;
uniform vec3 uSky;
uniform vec3 uGround;
centroid out vec3 vShade;
centroid out vec3 vSunlight;
out vec3 vShadowPoint;

void main() {
    Copy copy = FindCopy();
    vec3 position = vec4(aPosition, 1.0) * copy.rows;
    vec3 x = copy.rows[0].xyz, y = copy.rows[1].xyz, z = copy.rows[2].xyz;
    vec3 normal = normalize(aNormal * mat3(cross(y, z), cross(z, x), cross(x, y)));

    vec3 color = aColor.rgb * copy.tint;
    vec3 ambient = mix(mix(uGround, uSky, normal.y * 0.5 + 0.5), uSun, aColor.a);
    vShade = color * ambient;
    vSunlight = color * (uSun - ambient) * clamp(dot(normal, uToSun), 0.0, 1.15);
    vShadowPoint = (uShadowProjection * vec4(position + normal * uNormalOffset, 1.0)).xyz * 0.5 + 0.5;
    gl_Position = uViewProjection * vec4(position, 1.0);
}
)";

// Three lookups in a small triangle round the point, each already smoothed by the texture unit,
// soften the edge: with one of them lit, a third of the sunlight arrives. vSunlight is what the
// sun adds to the ambient light, so a fully lit level surface comes to its colour times uSun.
// Where the vertex alpha is 1 the ambient light is uSun itself, and shadows change nothing.
constexpr std::string_view kLitFragmentShader = R"(
uniform highp sampler2DShadow uShadowMap;
uniform float uTexel;
centroid in vec3 vShade;
centroid in vec3 vSunlight;
in vec3 vShadowPoint;
out vec4 oColor;

float Sunlit(float x, float y) {
    return texture(uShadowMap, vShadowPoint + vec3(x, y, 0.0) * uTexel);
}

void main() {
    float sunlit = Sunlit(0.0, 0.67) + Sunlit(-0.58, -0.33) + Sunlit(0.58, -0.33);
    oColor = vec4(vShade + vSunlight * (sunlit / 3.0), 1.0);
}
)";

std::string WithPrelude(std::string_view vertexShader) {
    return std::string{MeshBatch::kShaderPrelude}.append(vertexShader);
}

// Uniforms go to the program in use, so Use() must come before this.
void Set(const gl::Program& program, const char* name, const Mat4& matrix) {
    glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, glm::value_ptr(matrix));
}

void Set(const gl::Program& program, const char* name, Color color) {
    glUniform3f(program.Uniform(name), color.r, color.g, color.b);
}

/// The box round a thing and the shadow that it throws on the ground.
Bounds WithShadow(Bounds bounds, Vec3 sunDirection) {
    // Follows the sun's ray from the top of the box down to height 0. With the top at 2 and a
    // direction of (0.8, -0.5, 0), the factor is 4 and the box moves by (3.2, -2, 0). The lower
    // limit on the divisor keeps a setting sun from stretching the box without end.
    const Vec3 cast = sunDirection * (bounds.max.y / std::max(-sunDirection.y, kLowestSun));
    bounds.Add(Bounds{bounds.min + cast, bounds.max + cast});
    return bounds;
}

// Each pass calls this before it clears, since the scissor test and the depth mask limit what
// glClear reaches.
void SetSolidState() {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

}  // namespace

ScenePass::ScenePass()
    : m_shadowProgram{WithPrelude(kShadowVertexShader), kShadowFragmentShader},
      m_litProgram{WithPrelude(kLitVertexShader), kLitFragmentShader} {
    glBindTexture(GL_TEXTURE_2D, m_shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
    gl::SetSampling(GL_LINEAR);
    // A sampler2DShadow needs this mode. A lookup then returns how much of the spot is lit, not a
    // depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowMap, 0);
}

RenderStats ScenePass::DrawShadows(const DrawList& list) {
    m_shadowView = FitShadowView(list.camera, list.light.direction, kShadowMapSize);
    // Fills m_casters and puts the meshes in the pool, both of which the batch needs.
    Cull(list);

    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowTarget);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    SetSolidState();
    // Comes before the scissor test goes on, so that the rim is cleared as well.
    glClear(GL_DEPTH_BUFFER_BIT);

    // The rim of the map stays clear, so that all beyond it is in the sun.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, kShadowMapSize - 2, kShadowMapSize - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kDepthBias);
    m_shadowProgram.Use();
    Set(m_shadowProgram, "uViewProjection", m_shadowView.viewProjection);
    // The direction towards the sun, with w = 0, as its rays are parallel.
    const Vec4 sun{-list.light.direction, 0};
    const RenderStats stats =
        m_shadowBatch.Draw(m_casters, MeshBatch::Triangles::Casting, sun, m_shadowProgram);
    // Left on, the offset would shift the depths of the lit pass too.
    glDisable(GL_POLYGON_OFFSET_FILL);
    return stats;
}

RenderStats ScenePass::DrawLit(const DrawList& list) {
    const Lighting& light = list.light;
    SetSolidState();
    glClearColor(light.background.r, light.background.g, light.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const gl::Program& program = m_litProgram;
    // Scaled so that its height is 1: a direction with y = -0.5 is doubled. Below kLowestSun the
    // scale stops growing, so y = -0.1 gives a height of 0.1 / 0.2 = 0.5.
    const Vec3 toSun = -light.direction / std::max(-light.direction.y, kLowestSun);
    program.Use();
    Set(program, "uViewProjection", list.camera.viewProjection);
    Set(program, "uShadowProjection", m_shadowView.viewProjection);
    Set(program, "uSun", light.sun);
    Set(program, "uSky", light.sky);
    Set(program, "uGround", light.ground);
    glUniform3fv(program.Uniform("uToSun"), 1, glm::value_ptr(toSun));
    glUniform1f(program.Uniform("uNormalOffset"), m_shadowView.texelSize * kNormalOffsetTexels);
    glUniform1f(program.Uniform("uTexel"), 1.0f / kShadowMapSize);
    // Unit 0 is taken, as the batch binds its table there. That is also why unit 0 is made active
    // again below.
    glUniform1i(program.Uniform("uShadowMap"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_shadowMap);
    glActiveTexture(GL_TEXTURE0);

    const RenderStats stats = m_litBatch.Draw(m_visible, MeshBatch::Triangles::All,
                                              Vec4{list.camera.position, 1}, program);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    return stats;
}

void ScenePass::Cull(const DrawList& list) {
    const Frustum view{list.camera.viewProjection};
    m_visible.clear();
    m_casters.clear();
    m_drawn.clear();
    for (const MeshInstance& instance : list.meshes) {
        const Bounds bounds = instance.mesh->bounds.Placed(instance.placement);
        const bool visible = view.Touches(bounds);
        // A mesh outside the view can still throw a shadow into it, so casting is tested with a
        // box of its own.
        const bool casts = instance.mesh->castingIndexCount > 0 &&
                           view.Touches(WithShadow(bounds, list.light.direction));
        if (visible) m_visible.push_back(&instance);
        if (casts) m_casters.push_back(&instance);
        if (visible || casts) m_drawn.push_back(&instance);
    }
    // One call covers both passes. MeshPool::Find throws for a mesh that is not held.
    m_pool.Hold(m_drawn);
}

}  // namespace ham
