#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace ham {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{kForward};
};

/// Euler angles apply z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle lies in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation that points z along `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The matrix that scales, then rotates, then moves.
Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
/// The unsigned angle between two directions; 0 when either has no length.
float AngleBetween(Vec3 a, Vec3 b);

}  // namespace ham
