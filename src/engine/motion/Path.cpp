/*
 * Reads a local curve in world space: distances are folded into the curve's range, and results
 * pass through the node's transform.
 */
#include "engine/motion/Path.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace ham {

HAM_COMPONENT(Path);

Vec3 Path::PointAt(float distance, PathEnd end) const {
    return GetNode()->ToWorld(m_curve->PointAt(Fold(distance, end)));
}

Quat Path::RotationAt(float distance, PathEnd end) const {
    return LookRotation(GetNode()->Rotation() * m_curve->DirectionAt(Fold(distance, end)));
}

float Path::ClosestDistance(Vec3 point) const {
    return m_curve->ClosestDistance(GetNode()->ToLocal(point));
}

// For length 10, Loop reads 13 as 3 and -1 as 9, while Reverse reads 13 as 7.
float Path::Fold(float distance, PathEnd end) const {
    const float length = Length();
    if (end == PathEnd::Stop || length == 0) return distance;
    if (end == PathEnd::Loop) return glm::mod(distance, length);
    return length - std::abs(glm::mod(distance, 2 * length) - length);
}

}  // namespace ham
