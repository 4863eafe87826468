#pragma once

#include "engine/core/Math.h"

namespace ham {

struct CameraView;

/// What the sun sees of the ground that a camera sees.
struct ShadowView {
    Mat4 viewProjection{1};
    /// The longer side of one texel of the map, in world units.
    float texelSize = 0;
};

/// The map moves by whole texels and grows in steps, so that shadows keep still under a moving
/// camera.
ShadowView FitShadowView(const CameraView& camera, Vec3 sunDirection, int mapSize);

}  // namespace ham
