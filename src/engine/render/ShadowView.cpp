#include "engine/render/ShadowView.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/DrawList.h"

namespace ham {
namespace {

/// Shadows fall on what lies between the ground and this height.
constexpr float kTallestReceiver = 10;
/// How far towards the sun, and past the ground, a caster may be.
constexpr float kCasterReach = 40;
/// A camera that looks at the horizon gets shadows up to this many times its own height away.
constexpr float kFarthestInHeights = 6;
constexpr float kSizeStepsPerDoubling = 6;
constexpr float kBorderTexels = 4;

Vec3 Unproject(const Mat4& clipToWorld, Vec3 clip) {
    const Vec4 point = clipToWorld * Vec4{clip, 1};
    return Vec3{point} / point.w;
}

Vec3 ReachHeight(Vec3 eye, Vec3 direction, float height) {
    const float descent = std::max(-direction.y, 1 / kFarthestInHeights);
    return eye + direction * (std::max(eye.y - height, 0.0f) / descent);
}

float SteppedUp(float size) {
    const float steps = std::ceil(std::log2(std::max(size, 1.0f)) * kSizeStepsPerDoubling);
    return std::exp2(steps / kSizeStepsPerDoubling);
}

}  // namespace

ShadowView FitShadowView(const CameraView& camera, Vec3 sunDirection, int mapSize) {
    const Mat4 clipToWorld = glm::inverse(camera.viewProjection);
    const auto rayThrough = [&](Vec2 clip) {
        return glm::normalize(Unproject(clipToWorld, {clip, 1}) - camera.position);
    };

    // Turning the map to lie along the view wastes least of it. The heading is rounded, or its
    // rounding errors would turn the texel grid a little in every frame.
    const Vec3 ahead = rayThrough({0, 1});
    const float heading = std::round(glm::degrees(std::atan2(ahead.x, ahead.z)));
    const Quat sun = LookRotation(sunDirection, FromEuler({0, heading, 0}) * kForward);
    const Quat toSunSpace = glm::conjugate(sun);

    Bounds seen;
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
        for (const float height : {0.0f, kTallestReceiver}) {
            seen.Add(toSunSpace * ReachHeight(camera.position, rayThrough(corner), height));
        }
    }

    const auto texels = static_cast<float>(mapSize);
    const Vec3 needed = seen.Size() * (1 + 2 * kBorderTexels / texels);
    const Vec2 size{SteppedUp(needed.x), SteppedUp(needed.y)};
    const Vec2 texel = size / texels;
    const Vec2 low = glm::round(Vec2{seen.Center()} / texel) * texel - size * 0.5f;
    const Mat4 projection = glm::orthoLH_NO(low.x, low.x + size.x, low.y, low.y + size.y,
                                            seen.min.z - kCasterReach, seen.max.z + kCasterReach);
    return {projection * glm::mat4_cast(toSunSpace), std::max(texel.x, texel.y)};
}

}  // namespace ham
