#pragma once

#include <memory>

#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"

namespace ham {

/// How a distance beyond a path's ends is read.
enum class PathEnd { Stop, Loop, Reverse };
BOOST_DESCRIBE_ENUM(PathEnd, Stop, Loop, Reverse)

/// A curve placed by its node, which must not be scaled. Points and rotations are the world's.
class Path : public Component {
public:
    const Curve& LocalCurve() const { return *m_curve; }
    float Length() const { return m_curve->Length(); }

    Vec3 PointAt(float distance, PathEnd end = PathEnd::Stop) const;
    /// Upright, with z along the path.
    Quat RotationAt(float distance, PathEnd end = PathEnd::Stop) const;
    float ClosestDistance(Vec3 point) const;
    Vec3 ClosestPoint(Vec3 point) const { return PointAt(ClosestDistance(point)); }

private:
    void Read(const Value& settings) override { m_curve = Curve::From(settings); }
    float Fold(float distance, PathEnd end) const;

    std::shared_ptr<const Curve> m_curve = std::make_shared<Curve>();
};

}  // namespace ham
