#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace ham {

class Value;

/// A line through space, held as short straight pieces and read by the distance from its start.
/// Distances beyond an end read as that end.
class Curve {
public:
    Curve() : Curve({Vec3{0}}) {}
    explicit Curve(const std::vector<Vec3>& points);

    /// Straight between `corners`, each of which is rounded off within `reach` of it.
    static Curve Rounded(const std::vector<Vec3>& corners, float reach);
    /// Flowing through all of `points`.
    static Curve Smooth(const std::vector<Vec3>& points);
    /// From a template: a list of points, or `{points: [...], round: reach}` or `smooth: true`.
    static std::shared_ptr<const Curve> From(const Value& description);

    float Length() const { return m_distances.back(); }
    std::span<const Vec3> Points() const { return m_points; }

    Vec3 PointAt(float distance) const;
    /// The unit direction of travel.
    Vec3 DirectionAt(float distance) const;
    float ClosestDistance(Vec3 point) const;

private:
    std::vector<Vec3> m_points;
    std::vector<float> m_distances;
};

}  // namespace ham
