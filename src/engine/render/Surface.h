#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace ham {

/// The bare triangles of one shape. The normals say which side is outside; the order of a
/// triangle's corners does not matter yet.
struct Surface {
    struct Point {
        Vec3 position;
        Vec3 normal;
    };

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;

    std::uint32_t AddPoint(Vec3 position, Vec3 normal);
    /// Skips a triangle with no area, such as those at the pole of a sphere.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    void Append(const Surface& other);

    Surface Placed(const Mat4& placement) const;
    /// The same shape with every triangle lit as a flat face.
    Surface Faceted() const;
};

/// A place on the way of a sweep. The outline lies in its x and y.
struct SweepFrame {
    Vec3 position{0};
    Quat rotation{kNoRotation};
    /// Stretches x, which keeps a sweep as wide in a corner as on the straight.
    float mitre = 1;

    Vec3 Place(Vec2 point) const { return position + rotation * Vec3{point.x * mitre, point.y, 0}; }
};

/// Solids are centred on the origin and stand along y. An outline that is closed may run either way
/// round; an open one has the outside on its right.
namespace surface {

/// `taper` scales the top in x and z.
Surface Box(Vec3 size, float bevel, Vec2 taper);
/// A ramp whose high side is towards -z.
Surface Wedge(Vec3 size);
Surface Cone(float bottomRadius, float topRadius, float height, int sides, float bevel);
Surface Sphere(int sides);
/// The upper half of the sphere, open below.
Surface Dome(int sides);
Surface Capsule(float radius, float height, int sides);
/// Spins (radius, y) points, listed from the bottom up, round y.
Surface Lathe(std::span<const Vec2> profile, int sides);
/// Raises an outline in x and z, bevelled at the top. With no height it is a single face. A
/// `hole`, which may be empty, is left out of the top.
Surface Prism(std::span<const Vec2> outline, float height, float bevel, std::span<const Vec2> hole);
/// Draws an open outline along the frames.
Surface Ribbon(std::span<const Vec2> outline, std::span<const SweepFrame> frames);
/// Draws a closed outline along the frames, and shuts the ends unless they meet.
Surface Tube(std::span<const Vec2> outline, std::span<const SweepFrame> frames, bool round);

std::vector<Vec2> Circle(float radius, int sides);
std::vector<Vec2> RoundedRectangle(Vec2 size, float radius);
/// Frames round y, from +z towards +x.
std::vector<SweepFrame> ArcFrames(float radius, float degrees, int steps);
/// Frames through the points that stay upright, as a road does.
std::vector<SweepFrame> UprightFrames(std::span<const Vec3> points);
/// Rolls the frames so that they twist as little as they can, as a pipe does.
void Untwist(std::span<SweepFrame> frames);

}  // namespace surface

}  // namespace ham
