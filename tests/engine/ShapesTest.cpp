/*
 * Checks generated geometry by measuring it: the fixture spawns a template, builds the draw list
 * and derives volume, extent or mesh identity from the result. The list gathers whatever is
 * visible, so a test that measures several shapes in turn has to destroy or hide the earlier ones.
 * Particles are counted through the same list. The last test needs no scene and follows the shadow
 * map's texel grid while the camera moves.
 */
#include "engine/render/Shapes.h"

#include <gmock/gmock.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/Particles.h"
#include "engine/render/ShadowView.h"
#include "engine/scene/Node.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

class Drawing : public testing::Test {
protected:
    Drawing() { game.Spawn("Camera: {}"); }

    std::vector<MeshInstance> Drawn() const {
        DrawList list;
        BuildDrawList(list);
        return list.meshes;
    }

    /// Right only when every surface is closed and faces outwards.
    float Volume() const {
        // Signed tetrahedra from this point to each triangle add up to the volume. On a closed
        // surface the choice of point cancels out; one away from the origin keeps a missing face
        // from adding zero by luck. Triangles facing inwards count negative. Placement is left
        // out, since moving or turning a node changes no volume.
        constexpr Vec3 kAnywhere{0.3f, -0.7f, 0.9f};
        float volume = 0;
        for (const MeshInstance& instance : Drawn()) {
            const Mesh& mesh = *instance.mesh;
            const auto corner = [&](size_t i) {
                return mesh.vertices[mesh.indices[i]].position - kAnywhere;
            };
            for (size_t i = 0; i < mesh.indices.size(); i += 3) {
                volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
            }
        }
        return volume;
    }

    Bounds Extent() const {
        Bounds bounds;
        for (const MeshInstance& instance : Drawn()) {
            // A mesh keeps its bounds in its own space, so they go through the node's placement
            // before they are merged.
            bounds.Add(instance.mesh->bounds.Placed(instance.placement));
        }
        return bounds;
    }

    GameDriver game{EmptyScene()};
};

TEST_F(Drawing, AHoleLeavesTheRestOfTheFaceCoveredOnce) {
    game.Spawn(R"(Shapes: [{slab: 10,
                            hole: [[-3, -3], [3, -3], [3, 0], [0, 0], [0, 3], [-3, 3]]}])");
    const Mesh& mesh = *Drawn().at(0).mesh;
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        // These areas have no sign, so an overlap raises the sum and a gap lowers it.
        area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
    }
    // The L-shaped hole is 6 by 3 plus 3 by 3, which takes 27 from the slab's 100.
    EXPECT_NEAR(area, 100 - 27, 0.01f);
}

TEST_F(Drawing, SolidsAreClosedAndFaceOutwards) {
    constexpr float kPi = glm::pi<float>();
    // The wedge is mirrored into four copies of 3; a reflected copy needs its winding reversed or
    // it would count negative. The ring's 4 * kPi is 2 * kPi * 2 times a band of 1 by 1, so its
    // first number is the radius of the band's middle. The rounded slab has 4 in its middle and 3
    // in corners that form a twelve-sided polygon; true arcs would give 7.14, outside the
    // tolerance. The trimmed rail keeps 10 - 2 = 8, laid as 2, gap 1, 2, gap 1, 2, which makes 6.
    const std::pair<const char*, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, bevel: 0.1", 7.885f},
        {"box: [2, 3, 2], taper: 0", 4},
        {"wedge: [1, 2, 3], mirror: xz, at: [5, 0, 5]", 12},
        {"cylinder: [1, 2], sides: 64, bevel: 0.02", 2 * kPi},
        {"cone: [1, 3], sides: 64, flat: true", kPi},
        {"sphere: [1, 2, 3], sides: 64", 8 * kPi},
        {"capsule: [1, 4], sides: 64", kPi * 10 / 3},
        {"torus: [2, 0.5], arc: 180, sides: 64, tubeSides: 64", kPi * kPi / 2},
        {"ring: [2, 1, 1], sides: 64", 4 * kPi},
        {"slab: [4, 2], round: 1, height: 1", 7},
        {"polygon: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], height: 2", 6},
        {"rail: [1, 1], along: [[0, 0, 0], [20, 0, 0], [20, 0, 20]]", 40},
        {"rail: [1, 1], along: [[0, 0, 0], [10, 0, 0]], trim: [1, 1], dash: [2, 1]", 6},
        {"pipe: 1, sides: 64, along: [[0, 0, 0], [0, 5, 0]]", 5 * kPi},
        {"box: 1, repeat: {along: [[0, 0, 0], [8, 0, 0]], every: 2}", 5},
    };
    for (const auto& [entry, volume] : cases) {
        // Doubled braces print as single ones, so the first entry becomes Shapes: [{box: [1, 2,
        // 3]}].
        Node* node = game.Spawn(fmt::format("Shapes: [{{{}}}]", entry));
        ASSERT_TRUE(node) << entry;
        // One percent leaves room for round shapes made of 64 flat sides, which fall slightly
        // short.
        EXPECT_NEAR(Volume(), volume, volume / 100) << entry;
        // Volume() adds up everything drawn, so this shape has to go before the next is measured.
        node->Destroy();
    }
}

TEST_F(Drawing, GroupsPlaceAndColourTheirMembers) {
    game.Spawn(R"(
        Shapes:
          - at: [10, 0, 0]
            turn: [0, 90, 0]
            color: FF0000
            /Child: {Shapes: [{box: [1, 4, 2], on: [0, 1, 3]}]}
            /Hidden: {hidden: true, Shapes: [{box: 50}]})");
    // The box spans 2 to 4 in local z, which the group's quarter turn maps to x: 10 + 2 and 10 +
    // 4. It stands on y 1 and is 4 high. The hidden box of 50 would burst these bounds.
    EXPECT_LT(glm::distance(Extent().min, Vec3(12, 1, -0.5f)), 1e-4f);
    EXPECT_LT(glm::distance(Extent().max, Vec3(14, 5, 0.5f)), 1e-4f);
    // The child names no colour and takes the red of its group.
    EXPECT_THAT(Drawn().at(0).mesh->vertices[0].color, testing::ElementsAre(255, 0, 0, 0));
}

TEST_F(Drawing, EqualListsShareAMeshAndSceneryComesInChunks) {
    Node* first = game.Spawn("Shapes: [{box: 1}]");
    game.Spawn("{at: [5, 0, 0], Shapes: [{box: 1}]}");
    EXPECT_EQ(Drawn().at(0).mesh, Drawn().at(1).mesh);
    first->SetActive(false);
    EXPECT_EQ(Drawn().size(), 1u);
    // Hiding one user of the shared mesh must not affect the other, which is now alone at x 5.
    EXPECT_EQ(Extent().Center().x, 5);

    game.Spawn("Shapes: [{box: 1, repeat: {count: 40, step: [2, 0, 0]}}]");
    // Forty boxes 2 apart stretch over 79 units, so they have to arrive as several meshes.
    for (const MeshInstance& chunk : Drawn()) EXPECT_LT(chunk.mesh->bounds.Size().x, 10);
    EXPECT_NEAR(Volume(), 41, 0.01f);
}

TEST_F(Drawing, AMistakeInAShapeRejectsTheTemplate) {
    // Nested repeats multiply: the last entry asks for 4000 * 4000, or 16 million boxes.
    const std::pair<const char*, const char*> cases[] = {
        {"{bx: 1}", "'bx' is no kind of shape"},
        {"{Shapes: [{box: 1, colour: red}]}", "unknown key 'colour'"},
        {"{sphere: 1, sides: 1000000}", "from 3 to 64"},
        {"{ribbon: 1, along: [[0, 0, 0], [9, 0, 0]], dash: 0}", "too short"},
        {"{repeat: {count: 4000}, Shapes: [{box: 1, repeat: {count: 4000}}]}", "too many shapes"},
    };
    for (const auto& [entry, complaint] : cases) {
        game.ExpectError(complaint);
        EXPECT_FALSE(game.Spawn(fmt::format("Shapes: [{}]", entry))) << entry;
    }
}

TEST_F(Drawing, ABurstStartsWhereItsNodeEndsUpAndDiesAway) {
    Node* node = game.Spawn("Particles: {burst: 5, life: 1, speed: 0}");
    // Moved after the spawn but before a frame runs. With speed 0 the particles stay where they
    // were born, so their centre tells which place was used.
    node->SetPosition({20, 0, 0});
    game.Run(0.5f);
    EXPECT_EQ(Drawn().size(), 5u);
    EXPECT_NEAR(Extent().Center().x, 20, 0.01f);
    game.Run(0.6f);
    EXPECT_FALSE(node->Get<Particles>()->IsPlaying());
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(Drawing, AStreamPlaysOnRequestAndHidingClearsIt) {
    Node* node = game.Spawn(R"(
        Particles: {autoplay: false}
        /Smoke: {Particles: {autoplay: false, rate: 10, life: 5}})");
    auto* effect = node->Get<Particles>();
    game.Run(1);
    EXPECT_TRUE(Drawn().empty());

    effect->Play();
    // Play() on the parent starts the child's effect too. At 10 a second this gives ten particles,
    // with half an interval to spare.
    game.Run(1.05f);
    effect->Stop();
    game.Run(1);
    // Stop() ends the supply, not the particles: they live 5 seconds, and the effect counts as
    // playing meanwhile.
    EXPECT_EQ(Drawn().size(), 10u);
    EXPECT_TRUE(effect->IsPlaying());

    node->SetActive(false);
    node->SetActive(true);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST(ShadowView, KeepsItsTexelGridStillUnderAMovingCamera) {
    constexpr int kMapSize = 1024;
    const auto texelOfOrigin = [](Vec3 target) {
        const Vec3 eye = target + Vec3{32.6f, 52, -24.3f};
        const Mat4 view =
            glm::perspectiveLH_NO(0.56f, 0.5625f, 1.0f, 250.0f) * glm::lookAtLH(eye, target, kUp);
        const ShadowView shadow = FitShadowView({eye, view}, Lighting{}.direction, kMapSize);
        // The fourth column is where the world origin lands, from -1 to 1 across the map; half the
        // map size turns that into texels.
        return Vec2{shadow.viewProjection[3]} * (kMapSize / 2.0f);
    };
    for (float x = 0.013f; x < 30; x *= 2) {
        // The origin may shift by whole texels only, or the edges of shadows that stand still
        // would crawl.
        const Vec2 moved = texelOfOrigin({x, 0, x / 3}) - texelOfOrigin(Vec3{0});
        EXPECT_LT(glm::distance(moved, glm::round(moved)), 0.01f) << x;
    }
}

}  // namespace
}  // namespace ham
