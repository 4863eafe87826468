/*
 * Builds the triangle meshes of the basic solids. Most start as a 2D outline, which Shade gives
 * normals and Sweep copies into every frame of a path as one row of points, before JoinRows ties
 * neighbouring rows into a skin. Spin is the same with frames turned about the y axis, and AddCap
 * fills open ends by clipping ears. Outlines run anticlockwise, so that the right of an edge is
 * its outside. Several builders make pieces without width on purpose and rely on AddTriangle to
 * drop them.
 */
#include "engine/render/Surface.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <numeric>

namespace ham {
namespace {

constexpr float kTiny = 1e-5f;
constexpr float kMeetingDistance = 1e-3f;
/// Corners that bend by less than this are shaded as a curve.
constexpr float kCreaseDegrees = 50;
// The cosine of 180 degrees is -1, the least that two unit vectors can give, so Shade then makes
// no crease.
constexpr float kNoCrease = 180;
constexpr int kCornerSteps = 3;

// A zero vector stays zero instead of becoming NaN.
template <class Vector>
Vector Unit(Vector vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 RightOf(Vec2 edge) {
    return {edge.y, -edge.x};
}

Vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Repeated neighbours and a closing copy of the first point go first, because an edge without
// length has no normal. The sum is twice the signed area, which is negative for a clockwise
// outline.
std::vector<Vec2> Anticlockwise(std::span<const Vec2> outline) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        area += Cross(points[i], points[(i + 1) % points.size()]);
    }
    if (area < 0) std::ranges::reverse(points);
    return points;
}

// `corner` is the point's index in the outline it came from. Prism needs it, as a crease puts two
// points on one corner.
struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
    std::size_t corner;
};

/// Gives each corner a normal, or two at a crease. A closed outline comes back to its start. The
/// longer edge has more say, which keeps a face flat beside its bevel.
std::vector<OutlinePoint> Shade(std::span<const Vec2> outline, bool closed, float creaseDegrees) {
    const std::size_t count = outline.size();
    std::vector<OutlinePoint> points;
    if (count < 2) return points;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 here = outline[i];
        // Not yet unit vectors: their length is that of the edge, which gives the longer edge its
        // greater weight in the sum below.
        Vec2 before = RightOf(here - outline[(i + count - 1) % count]);
        Vec2 after = RightOf(outline[(i + 1) % count] - here);
        // The ends of an open outline have one edge each, so it stands in for both and no crease
        // arises.
        if (!closed && i == 0) before = after;
        if (!closed && i == count - 1) after = before;
        if (glm::dot(Unit(before), Unit(after)) >= OnCircle(creaseDegrees).x) {
            points.push_back({here, Unit(before + after), i});
        } else {
            points.push_back({here, Unit(before), i});
            points.push_back({here, Unit(after), i});
        }
    }
    // The skin needs a last column on top of the first. A square has four creases, so it gets 8
    // points and this one. At a crease the front point carries the normal of the edge before it,
    // which is the edge that ends here.
    if (closed) points.push_back(points.front());
    return points;
}

/// Joins the surface's points, which must be rows of `width` each, into a skin.
void JoinRows(Surface& surface, std::size_t width) {
    const auto step = static_cast<std::uint32_t>(width);
    for (std::uint32_t i = 0; i + step < surface.points.size(); ++i) {
        // The last point of a row has no neighbour to its right. With rows of 4 and 8 points, the
        // quads start at 0, 1 and 2, the first being 0, 1, 5, 4, and 3 is passed over.
        if ((i + 1) % step != 0) surface.AddQuad(i, i + 1, i + 1 + step, i + step);
    }
}

Surface Sweep(std::span<const OutlinePoint> outline, std::span<const SweepFrame> frames) {
    Surface surface;
    for (const SweepFrame& frame : frames) {
        for (const OutlinePoint& point : outline) {
            surface.AddPoint(frame.Place(point.position), frame.rotation * Vec3{point.normal, 0});
        }
    }
    JoinRows(surface, outline.size());
    return surface;
}

// An ear is a corner that does not turn inwards and whose triangle holds no other remaining point.
// Points at the same place as a corner of the triangle do not count, since WithHole puts some
// corners in twice.
bool IsEar(std::span<const Vec2> outline, std::span<const std::uint32_t> left, std::size_t at) {
    const Vec2 a = outline[left[(at + left.size() - 1) % left.size()]];
    const Vec2 b = outline[left[at]];
    const Vec2 c = outline[left[(at + 1) % left.size()]];
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
               const Vec2 p = outline[index];
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 &&
                      Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
           });
}

/// Fills an anticlockwise outline, which may be concave, in the frame's x and y.
void AddCap(Surface& surface, std::span<const Vec2> outline, const SweepFrame& frame, float side) {
    const auto first = static_cast<std::uint32_t>(surface.points.size());
    for (const Vec2 point : outline) {
        surface.AddPoint(frame.Place(point), frame.rotation * kForward * side);
    }
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    while (left.size() >= 3) {
        // If no ear is found the search stops at the last corner, which is then clipped anyway.
        // Each pass thus removes one corner and the loop ends for any outline.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !IsEar(outline, left, ear)) ++ear;
        surface.AddTriangle(first + left[(ear + left.size() - 1) % left.size()], first + left[ear],
                            first + left[(ear + 1) % left.size()]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
}

// Moves each edge of an anticlockwise outline inwards by `distance`. At a right angle the normals
// (1, 0) and (0, 1) have a dot product of 0, so a distance of 0.1 takes corner (1, 1) to (0.9,
// 0.9). The lower limit on the mitre keeps sharp corners from shooting off: no corner moves more
// than about 2.6 times the distance.
std::vector<Vec2> Inset(std::span<const Vec2> outline, float distance) {
    constexpr float kSharpestMitre = 0.3f;
    const std::size_t count = outline.size();
    std::vector<Vec2> inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = Unit(RightOf(outline[i] - outline[(i + count - 1) % count]));
        const Vec2 after = Unit(RightOf(outline[(i + 1) % count] - outline[i]));
        const float mitre = std::max(1 + glm::dot(before, after), kSharpestMitre);
        inset.push_back(outline[i] - (before + after) * (distance / mitre));
    }
    return inset;
}

/// One outline that goes in between the nearest two corners, round the hole and out the same way.
std::vector<Vec2> WithHole(std::vector<Vec2> outline, std::span<const Vec2> hole) {
    if (outline.empty() || hole.empty()) return outline;
    std::size_t from = 0;
    std::size_t to = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        for (std::size_t j = 0; j < hole.size(); ++j) {
            if (glm::distance(outline[i], hole[j]) >= glm::distance(outline[from], hole[to]))
                continue;
            from = i;
            to = j;
        }
    }
    std::vector<Vec2> detour{outline[from]};
    // One step more than the hole has corners, to come back to where it was entered. The corner
    // `from` also ends up in the result twice, so 4 corners and a hole of 3 make 9 points.
    for (std::size_t i = 0; i <= hole.size(); ++i) {
        detour.push_back(hole[(to + hole.size() - i) % hole.size()]);
    }
    outline.insert(outline.begin() + std::ptrdiff_t(from), detour.begin(), detour.end());
    return outline;
}

/// Spins with a flat side, not a corner, towards +x, so that few sides make a box-like solid.
Surface Spin(std::span<const OutlinePoint> profile, int sides) {
    std::vector<SweepFrame> frames;
    // One frame more than there are sides: the last lies on the first and closes the skin. In the
    // profile, x is the distance from the axis and y the height.
    for (int i = 0; i <= sides; ++i) {
        frames.push_back({Vec3{0}, FromEuler({0, 360.0f * (float(i) + 0.5f) / float(sides), 0})});
    }
    return Sweep(profile, frames);
}

// Adds an arc about (0, y), where 0 degrees points away from the axis and 90 up. Calls can follow
// each other on one profile, and the skin then joins the arcs with a straight wall.
void AddRoundProfile(std::vector<OutlinePoint>& profile, float radius, float y, float fromDegrees,
                     float toDegrees, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = OnCircle(glm::mix(fromDegrees, toDegrees, float(i) / float(steps)));
        profile.push_back({normal * radius + Vec2{0, y}, normal, profile.size()});
    }
}

/// A corner is three bits, one for each axis.
Vec3 CornerSigns(std::uint32_t corner) {
    return {corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
}

/// Every corner has one point on each of its three faces, and the bevels are strung between them.
void JoinBoxCorners(Surface& box) {
    const auto at = [](std::uint32_t corner, std::uint32_t axis) { return corner * 3 + axis % 3; };
    for (std::uint32_t corner = 0; corner < 8; ++corner) {
        box.AddTriangle(at(corner, 0), at(corner, 1), at(corner, 2));
        for (std::uint32_t axis = 0; axis < 3; ++axis) {
            const std::uint32_t along = 1u << axis;
            const std::uint32_t u = 1u << (axis + 1) % 3;
            const std::uint32_t v = 1u << (axis + 2) % 3;
            // A face is made once, from the corner that has neither of its two bits set.
            if (!(corner & (u | v))) {
                box.AddQuad(at(corner, axis), at(corner | u, axis), at(corner | u | v, axis),
                            at(corner | v, axis));
            }
            // An edge is made once, from its end on the negative side.
            if (!(corner & along)) {
                box.AddQuad(at(corner, axis + 1), at(corner, axis + 2),
                            at(corner | along, axis + 2), at(corner | along, axis + 1));
            }
        }
    }
}

}  // namespace

// Callers may pass a normal of any length. The returned index stays valid as points are only
// added.
std::uint32_t Surface::AddPoint(Vec3 position, Vec3 normal) {
    points.push_back({position, Unit(normal)});
    return static_cast<std::uint32_t>(points.size() - 1);
}

void Surface::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 ab = points[b].position - points[a].position;
    const Vec3 ac = points[c].position - points[a].position;
    const float width = glm::length(glm::cross(ab, ac));
    // The cross product's length divided by the longer side is the triangle's width across that
    // side. Slivers and triangles with coinciding corners are left out here, but their points stay
    // in the surface.
    if (width > kTiny * std::max(glm::length(ab), glm::length(ac))) {
        indices.insert(indices.end(), {a, b, c});
    }
}

void Surface::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Surface::Append(const Surface& other) {
    const auto first = static_cast<std::uint32_t>(points.size());
    points.insert(points.end(), other.points.begin(), other.points.end());
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

// Normals need the inverse transpose to stay upright on their face under uneven scale: with x
// doubled, (1, 1, 0) becomes (0.5, 1, 0) before AddPoint makes it a unit vector. The placement
// must therefore be invertible.
Surface Surface::Placed(const Mat4& placement) const {
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3{placement}));
    Surface placed{{}, indices};
    placed.points.reserve(points.size());
    for (const Point& point : points) {
        placed.AddPoint(Vec3{placement * Vec4{point.position, 1}}, forNormals * point.normal);
    }
    return placed;
}

// Gives every triangle three points of its own, so that no normal is shared across an edge. The
// corner order does not tell which way is out, so the old normals decide the sign.
Surface Surface::Faceted() const {
    Surface faceted;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Point& a = points[indices[i]];
        const Point& b = points[indices[i + 1]];
        const Point& c = points[indices[i + 2]];
        Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(normal, a.normal + b.normal + c.normal) < 0) normal = -normal;
        for (const Point* point : {&a, &b, &c}) {
            faceted.indices.push_back(faceted.AddPoint(point->position, normal));
        }
    }
    return faceted;
}

namespace surface {

Surface Box(Vec3 size, float bevel, Vec2 taper) {
    const Vec3 half = size * 0.5f;
    // A bevel beyond half the smallest size would push opposite faces past each other.
    bevel = std::min({bevel, half.x, half.y, half.z});
    const Vec3 narrowing{1 - taper.x, 0, 1 - taper.y};
    Surface box;
    for (std::uint32_t corner = 0; corner < 8; ++corner) {
        const Vec3 signs = CornerSigns(corner);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal{0};
            normal[axis] = signs[axis];
            Vec3 position = signs * (half - bevel) + normal * bevel;
            // The bracket runs from 0 at the bottom to 1 at the top, so a taper of 0.5 leaves full
            // width below, 0.75 halfway and 0.5 above.
            position *= 1.0f - narrowing * (position.y / size.y + 0.5f);
            // Tilts the side normals to match the slope. For a box of size 2 and a taper of 0.5, a
            // side comes in by 0.5 over a height of 2, which adds 0.25 to y.
            normal.y += narrowing[axis] * half[axis] / size.y;
            box.AddPoint(position, normal);
        }
    }
    JoinBoxCorners(box);
    return box;
}

// Stretches a right-angled triangle along x. Faceted then gives each face one flat normal.
Surface Wedge(Vec3 size) {
    const Vec3 half = size * 0.5f;
    const Quat towardsX = FromEuler({0, 90, 0});
    const Vec2 side[] = {{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}};
    const SweepFrame ends[] = {{kRight * -half.x, towardsX}, {kRight * half.x, towardsX}};
    return Tube(side, ends, false).Faceted();
}

Surface Cone(float bottomRadius, float topRadius, float height, int sides, float bevel) {
    const float half = height / 2;
    const Vec2 slope = Unit(Vec2{topRadius - bottomRadius, height});
    // The bevel may not be larger than the radius or half the height. A pointed top has radius 0,
    // so it gets no bevel and its cap has no area.
    const float low = std::min({bevel, bottomRadius, half});
    const float high = std::min({bevel, topRadius, half});
    const Vec2 bottom{bottomRadius - low, -half};
    const Vec2 top{topRadius - high, half};

    std::vector<OutlinePoint> profile;
    if (low > 0) profile.push_back({bottom, {0, -1}, 0});
    // The bevel is measured along the slope. Radius 1, height 2 and bevel 0.1 give the profile
    // (0.9, -1), (1, -0.9), (1, 0.9), (0.9, 1).
    profile.push_back({Vec2{bottomRadius, -half} + slope * low, RightOf(slope), 0});
    profile.push_back({Vec2{topRadius, half} - slope * high, RightOf(slope), 0});
    if (high > 0) profile.push_back({top, {0, 1}, 0});

    Surface cone = Spin(profile, sides);
    const Quat facingDown = FromEuler({90, 0, 0});
    // Circle and Spin share the same half step, so the cap's corners meet those of the wall.
    AddCap(cone, Circle(bottom.x, sides), {kUp * -half, facingDown}, 1);
    AddCap(cone, Circle(top.x, sides), {kUp * half, facingDown}, -1);
    return cone;
}

Surface Sphere(int sides) {
    std::vector<OutlinePoint> profile;
    AddRoundProfile(profile, 1, 0, -90, 90, sides / 2 + 1);
    return Spin(profile, sides);
}

// The upper half of a unit sphere, open below.
Surface Dome(int sides) {
    std::vector<OutlinePoint> profile;
    AddRoundProfile(profile, 1, 0, 0, 90, sides / 4 + 1);
    return Spin(profile, sides);
}

Surface Capsule(float radius, float height, int sides) {
    // A height under two radii leaves no straight wall, and the result is a full sphere of that
    // radius.
    const float half = std::max(height / 2 - radius, 0.0f);
    const int steps = std::max((sides + 2) / 4, 2);
    std::vector<OutlinePoint> profile;
    AddRoundProfile(profile, radius, -half, -90, 0, steps);
    AddRoundProfile(profile, radius, half, 0, 90, steps);
    return Spin(profile, sides);
}

Surface Lathe(std::span<const Vec2> profile, int sides) {
    return Spin(Shade(profile, false, kCreaseDegrees), sides);
}

// Builds a wall of three rows (bottom, foot of the bevel, upper rim) and closes it with caps. The
// outline's y becomes z. With height 0 only the upper face is made, and the bevel is 0 as well.
// The hole is cut from the upper face alone and gets no walls.
Surface Prism(std::span<const Vec2> outline, float height, float bevel,
              std::span<const Vec2> hole) {
    const std::vector<Vec2> corners = Anticlockwise(outline);
    const float half = height / 2;
    bevel = std::min(bevel, height);
    const std::vector<Vec2> top = Inset(corners, bevel);
    const Quat facingDown = FromEuler({90, 0, 0});

    Surface prism;
    if (height > 0) {
        const std::vector<OutlinePoint> wall = Shade(corners, true, kCreaseDegrees);
        const SweepFrame frames[] = {{kUp * -half, facingDown}, {kUp * (half - bevel), facingDown}};
        prism = Sweep(wall, frames);
        // JoinRows below goes over all the rows again, so keeping the wall's triangles would
        // double them.
        prism.indices.clear();
        for (const OutlinePoint& point : wall) {
            // The rim has one point for each wall point, found through `corner`, since rows must
            // be equally wide. The normals point up, so that the bevel shades smoothly into the
            // top.
            prism.AddPoint({top[point.corner].x, half, top[point.corner].y}, kUp);
        }
        // This must come before the caps, whose points do not form rows.
        JoinRows(prism, wall.size());
        AddCap(prism, corners, frames[0], 1);
    }
    AddCap(prism, WithHole(top, Anticlockwise(hole)), {kUp * half, facingDown}, -1);
    return prism;
}

Surface Ribbon(std::span<const Vec2> outline, std::span<const SweepFrame> frames) {
    return Sweep(Shade(outline, false, kCreaseDegrees), frames);
}

Surface Tube(std::span<const Vec2> outline, std::span<const SweepFrame> frames, bool round) {
    const std::vector<Vec2> corners = Anticlockwise(outline);
    Surface tube = Sweep(Shade(corners, true, round ? kNoCrease : kCreaseDegrees), frames);
    // A full ring ends where it began and needs no caps.
    if (!frames.empty() &&
        glm::distance(frames.front().position, frames.back().position) > kMeetingDistance) {
        AddCap(tube, corners, frames.front(), -1);
        AddCap(tube, corners, frames.back(), 1);
    }
    return tube;
}

// Starts half a step round, so 4 sides put corners at 45, 135, 225 and 315 degrees and give an
// upright square.
std::vector<Vec2> Circle(float radius, int sides) {
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i) {
        points.push_back(OnCircle(360.0f * (float(i) + 0.5f) / float(sides)) * radius);
    }
    return points;
}

std::vector<Vec2> RoundedRectangle(Vec2 size, float radius) {
    const Vec2 half = size * 0.5f;
    // At most half the shorter side, where two neighbouring arcs meet.
    radius = std::min({radius, half.x, half.y});
    const int steps = radius > 0 ? kCornerSteps : 0;
    std::vector<Vec2> points;
    float start = 0;
    for (const Vec2 signs : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        for (int i = 0; i <= steps; ++i) {
            const Vec2 point = signs * (half - radius) +
                               OnCircle(start + 90.0f * float(i) / kCornerSteps) * radius;
            const auto isHere = [&](Vec2 other) { return glm::distance(point, other) < kTiny; };
            // Arcs that meet share a point, which is kept once: size 2 by 2 with radius 1 gives 12
            // points instead of 16.
            if (std::ranges::none_of(points, isHere)) points.push_back(point);
        }
        start += 90;
    }
    return points;
}

std::vector<SweepFrame> ArcFrames(float radius, float degrees, int steps) {
    std::vector<SweepFrame> frames;
    for (int i = 0; i <= steps; ++i) {
        const float yaw = degrees * float(i) / float(steps);
        // The extra 90 degrees turn the frame from facing outwards to facing along the arc.
        frames.push_back({FromEuler({0, yaw, 0}) * kForward * radius, FromEuler({0, yaw + 90, 0})});
    }
    return frames;
}

std::vector<SweepFrame> UprightFrames(std::span<const Vec3> points) {
    constexpr float kWidestMitre = 2;
    std::vector<SweepFrame> frames;
    if (points.size() < 2) return frames;
    const std::size_t last = points.size() - 1;
    // A path that returns to its start takes neighbours across the seam, so that its first and
    // last frames agree. In an open path an end point stands in for its missing neighbour, which
    // adds nothing to the heading.
    const bool closed = last > 1 && glm::distance(points[0], points[last]) < kMeetingDistance;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 before = Unit(points[i] - points[i > 0 ? i - 1 : closed ? last - 1 : i]);
        const Vec3 after = Unit(points[i < last ? i + 1 : closed ? 1 : i] - points[i]);
        const float bend = AngleBetween({before.x, 0, before.z}, {after.x, 0, after.z});
        // Widens the section at a bend so the band keeps its width: 1.41 times at 90 degrees. The
        // limit of 2 is reached at 120 degrees. Only the bend seen from above counts.
        frames.push_back({points[i], LookRotation(before + after),
                          1 / std::max(OnCircle(bend / 2).x, 1 / kWidestMitre)});
    }
    return frames;
}

// Each frame takes its up direction from the one before, already corrected, so the loop must run
// forwards. Positions stay, but the widening from UprightFrames is not carried over.
void Untwist(std::span<SweepFrame> frames) {
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const Vec3 heading = frames[i].rotation * kForward;
        frames[i] = {frames[i].position, LookRotation(heading, frames[i - 1].rotation * kUp)};
    }
}

}  // namespace surface

}  // namespace ham
