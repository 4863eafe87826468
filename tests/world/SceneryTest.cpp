/*
 * Looks for empty patches in the picture: it projects the vertices of everything to be drawn onto
 * a coarse grid and expects each cell to be hit. The camera is sent to the far corners and to the
 * buildings of each world, in a fully upgraded game.
 */
#include <algorithm>
#include <array>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/Plant.h"
#include "world/camera/CameraViewMgr.h"

namespace ham {
namespace {

constexpr int kColumns = 3;
constexpr int kRows = 5;

/// The cells of a grid over the screen in which there is nothing but flat ground, or sky.
int CountBareCells() {
    DrawList list;
    BuildDrawList(list);
    std::array<bool, kColumns * kRows> dressed{};
    for (const MeshInstance& instance : list.meshes) {
        const Mat4 toClip = list.camera.viewProjection * instance.placement;
        // Only vertices count, so a large triangle that covers a cell without a corner in it
        // leaves that cell bare.
        for (const MeshVertex& vertex : instance.mesh->vertices) {
            const Vec4 clip = toClip * Vec4{vertex.position, 1};
            // Drops what is off screen, and what is behind the camera too, since no absolute value
            // is below a w of zero or less.
            if (std::abs(clip.x) >= clip.w || std::abs(clip.y) >= clip.w) continue;
            // Maps -1..1 to just under 0..1, so the last column is 2 and not 3: 2 * 0.499 * 3 =
            // 2.994. The middle gives 1.497, column 1.
            const glm::ivec2 cell{(Vec2{clip} / clip.w + 1.0f) * 0.499f * Vec2{kColumns, kRows}};
            dressed[std::size_t(cell.y * kColumns + cell.x)] = true;
        }
    }
    return int(std::ranges::count(dressed, false));
}

std::vector<Node*> BuildingCenters() {
    std::vector<Node*> centers;
    Scene::Instance().Root()->Visit([&](Node& node) {
        if (node.Name() == "center") centers.push_back(&node);
    });
    return centers;
}

TEST(Scenery, EveryWorldIsDressedWhereverTheCameraLooks) {
    for (const int worldID : {1, 2, 3}) {
        GameSetup setup = FullyUpgraded().With("CurWorldID", worldID);
        setup.screen = {720, 960};
        GameDriver game{setup};
        AimCamera(game, {0, 0, 30}, 42);
        for (const Vec3 beyond :
             {Vec3{-500, 0, -500}, {-500, 0, 500}, {500, 0, 500}, {500, 0, -500}}) {
            PanTo(game, beyond);
            EXPECT_EQ(CountBareCells(), 0)
                << "world " << worldID << ", towards " << beyond.x << ", " << beyond.z;
        }
        // A move to a building raises the camera, and so shows more.
        const std::vector<Node*> buildings = BuildingCenters();
        EXPECT_FALSE(buildings.empty());
        for (const Node* center : buildings) {
            CameraViewMgr::Instance().LookToBuild(center->Position());
            game.Run(1.1f);
            EXPECT_EQ(CountBareCells(), 0) << center->FullPath();
        }
    }
}

}  // namespace
}  // namespace ham
