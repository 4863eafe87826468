/*
 * Converts between Euler angles, quaternions and matrices, and measures or limits steps and
 * angles. Rotations are built from axes, and ToEuler reads the angles back from the rotated axes
 * in the matrix.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace ham {
namespace {

constexpr float kTiny = 1e-10f;

float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    constexpr float kRoundingNoise = 1e-4f;
    // -90 becomes 270, but -0.00001 becomes 0, as adding 360 would round to 360 itself.
    return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    Quat rotation = kNoRotation;
    // The rightmost factor acts first, so the multiplications run y, x, z.
    if (degrees.y != 0) rotation = glm::angleAxis(glm::radians(degrees.y), kUp);
    if (degrees.x != 0) rotation *= glm::angleAxis(glm::radians(degrees.x), kRight);
    if (degrees.z != 0) rotation *= glm::angleAxis(glm::radians(degrees.z), kForward);
    return rotation;
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Never negative, so pitch stays within 90 degrees of level: an x of 120 comes back as 60,
    // with y and z both 180.
    const float cosPitch = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, cosPitch);
    // Looking straight up or down, yaw and roll turn about the same axis: yaw takes all of it.
    constexpr float kPole = 1e-3f;
    if (cosPitch < kPole) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(m[2].x, m[2].z)),
            WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::dot(forward, forward) < kTiny) return kNoRotation;
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // When `forward` lies along `up` the cross product vanishes, so a fixed axis stands in.
    if (glm::dot(x, x) < kTiny) x = std::abs(z.x) < 0.9f ? kRight : kForward;
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0),
            Vec4(position, 1)};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // Landing on `to` exactly avoids overshoot, and a division by zero when both points are equal
    // and maxDistance is not negative.
    return distance <= maxDistance ? to : from + (to - from) * (maxDistance / distance);
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Both arguments grow with the lengths of a and b, so neither needs to be normalized.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

}  // namespace ham
