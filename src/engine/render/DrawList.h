#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/UiDrawList.h"

namespace ham {

struct Mesh;

struct CameraView {
    Vec3 position{0};
    /// From world space to clip space, with depth from -1 to 1.
    Mat4 viewProjection{1};
};

/// Each light is given as the colour that a white surface takes in it.
struct Lighting {
    /// The way the sunlight travels.
    Vec3 direction{-0.447f, -0.799f, -0.403f};
    /// Level ground in the sun.
    Color sun{1.0f, 0.99f, 0.96f};
    /// Level ground in the shade.
    Color sky{0.69f, 0.74f, 0.87f};
    /// An underside.
    Color ground{0.82f, 0.73f, 0.74f};
    Color background{0.66f, 0.88f, 1.0f};
};

struct MeshInstance {
    const Mesh* mesh = nullptr;
    Mat4 placement{1};
    Color tint;
};

/// All that one frame shows. It points into the scene, so it is good until the next step.
struct DrawList {
    CameraView camera;
    Lighting light;
    /// Shapes and particles alike, in no order and not yet culled.
    std::vector<MeshInstance> meshes;
    UiDrawList ui;
};

}  // namespace ham
