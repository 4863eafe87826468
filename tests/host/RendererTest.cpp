/*
 * Renders small scenes into an offscreen window and judges them by their pixels and by the counts
 * of draw calls and triangles. A test spawns nodes, calls Draw to build and send the draw list,
 * and then asks ErrorAt about points in the world. ErrorAt reads the pixels kept by the last Draw,
 * so a scene changed since then needs another.
 */
#include "host/Renderer.h"

#include <gmock/gmock.h>

#include "engine/render/DrawList.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "host/GlWindow.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

constexpr int kSide = 256;

/// Looks straight down on about 34 by 34 units round the origin.
class Rendering : public testing::Test {
protected:
    Rendering() { game.Spawn("{at: [0, 60, 0], turn: [90, 0, 0], Camera: {}}"); }

    FrameStats Draw() {
        DrawList list;
        BuildDrawList(list);
        const FrameStats stats = renderer.Draw(list, {kSide, kSide});
        pixels = renderer.ReadPixels();
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        return stats;
    }

    /// How far the picture at a point is from a colour.
    float ErrorAt(Vec3 point, Color color) const {
        const glm::ivec2 pixel{Camera::Main()->WorldToScreen(point)};
        // Four bytes make a pixel and rows follow one another: pixel (128, 128) starts at (128 *
        // 256 + 128) * 4 = 131584. A point beyond the side of the view would read a pixel of a
        // neighbouring row, so points must lie in view.
        const std::uint8_t* seen = &pixels.at(size_t(pixel.y * kSide + pixel.x) * 4);
        return glm::distance(Vec3(seen[0], seen[1], seen[2]) / 255.0f,
                             Vec3(color.r, color.g, color.b));
    }

    // Comes before the renderer so that its GL context exists first and, as members die in reverse
    // order, goes last.
    GlWindow window{GlWindow::Kind::Offscreen};
    Renderer renderer;
    GameDriver game{{.scene = "", .screen = {kSide, kSide}}};
    std::vector<std::uint8_t> pixels;
};

TEST_F(Rendering, DrawsEveryCopyOfEveryMeshInAFewCalls) {
    std::vector<std::pair<Vec3, Color>> tiles;
    for (int kind = 0; kind < 20; ++kind) {
        // Kind k has k + 1 copies, 1 + 2 + ... + 20 = 210 tiles in all. Sides of 1.00 to 1.19 at a
        // spacing of 1.5 never overlap.
        for (int copy = 0; copy <= kind; ++copy) {
            Node* tile = game.Spawn(fmt::format("Shapes: [{{slab: 1.{:02}}}]", kind));
            tile->SetPosition(Vec3(copy - 10, 0, kind - 10) * 1.5f);
            tiles.emplace_back(tile->Position(), Color{kind / 20.0f, copy / 20.0f, 0});
            tile->Get<Shapes>()->SetTint(tiles.back().second);
        }
    }
    // Lies far out of view, so it must add nothing to the 210 * 2 = 420 triangles.
    game.Spawn("{at: [100, 0, 0], Shapes: [{sphere: 1}]}");

    const RenderStats stats = Draw().Total();
    EXPECT_LE(stats.drawCalls, 5u);
    EXPECT_EQ(stats.triangles, tiles.size() * 2);
    for (const auto& [at, tint] : tiles) EXPECT_LT(ErrorAt(at, tint * Lighting{}.sun), 0.01f);
}

TEST_F(Rendering, WhatIsOutOfViewStillCastsItsShadow) {
    game.Spawn("{Sunlight: {angles: [45, 270], sun: FFFFFF, sky: 4060A0}, Shapes: [{slab: 99}]}");
    // The sun slants at 45 degrees, so from a height of 12 the shadow falls 12 units aside, at x =
    // 22 - 12 = 10, where sky light alone is left. Five units along z the ground is sunlit again.
    game.Spawn("Shapes: [{box: 3, at: [22, 12, 0]}]");
    EXPECT_EQ(Draw().scene.triangles, 2u);
    EXPECT_LT(ErrorAt({10, 0, 0}, *Color::FromHex("4060A0")), 0.01f);
    EXPECT_LT(ErrorAt({10, 0, 5}, kWhite), 0.01f);
}

TEST_F(Rendering, SendsOnlyTheFacesThatSomeCopyTurnsToTheCamera) {
    const std::string shapes = R"(Shapes: [{slab: 4, color: FF0000, glow: 1},
                                           {slab: 4, color: 0000FF, glow: 1, turn: [180, 0, 0]}])";
    game.Spawn(shapes);
    EXPECT_EQ(Draw().scene.triangles, 2u);

    // Tipped by 170 degrees, this copy turns its blue slab up, so both faces are now needed in one
    // picture.
    Node* upturned = game.Spawn(shapes);
    upturned->SetPosition({8, 0, 0});
    upturned->SetLocalEuler({0, 0, 170});
    Draw();
    EXPECT_LT(ErrorAt({0, 0, 0}, {1, 0, 0}), 0.01f);
    EXPECT_LT(ErrorAt({8, 0, 0}, {0, 0, Lighting{}.sun.b}), 0.01f);
}

TEST_F(Rendering, OldMeshesStillShowAfterThePoolHasGrown) {
    game.Spawn("Shapes: [{slab: 4, color: FF0000, glow: 1}]");
    Draw();
    // The slab entered the pool in the first Draw and must still be found after these finer meshes
    // join it.
    game.Spawn("Shapes: [{sphere: 2, at: [8, 0, 0], sides: 64, repeat: {count: 70}}]");
    Draw();
    EXPECT_LT(ErrorAt({0, 0, 0}, {1, 0, 0}), 0.01f);
    EXPECT_LT(ErrorAt({8, 2, 0}, Lighting{}.sun), 0.05f);
}

}  // namespace
}  // namespace ham
