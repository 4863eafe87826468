/*
 * Turns one entry of a template's shape list into a surface. ReadShape tries the names in kKinds
 * as keys of the entry and calls the reader of the first one present, passing the value under that
 * key (sizes, radii or an outline) and the whole entry for its options. The readers check values,
 * fill in defaults and leave the geometry to the functions in `surface`. Kinds that follow a curve
 * go through Along, which cuts the curve into dashes and hands the frames of each to a callback.
 * Values found out of range here are reported through Fail.
 */
#include "engine/render/ShapeKinds.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/Curve.h"
#include "engine/scene/Value.h"

namespace ham {
namespace {

constexpr int kRoundSides = 8;
constexpr int kThinSides = 5;
constexpr int kDiscSides = 14;
constexpr int kMostSides = 64;
/// A sweep gets a new joint once its curve has bent by this many degrees.
constexpr float kSweepBend = 9;
// Along refuses a curve that would need more dashes than this, which bounds the work for a tiny
// dash.
constexpr float kMostDashes = 2000;

// The fallback passes through the same check, so it must lie from 3 to 64 too.
int Sides(const Value& entry, int fallback, std::string_view key = "sides") {
    const int sides = entry.Get(key, fallback);
    if (sides < 3 || sides > kMostSides) entry[key].Fail("expected a number from 3 to 64");
    return sides;
}

float Bevel(const Value& entry) {
    return std::max(entry.Get("bevel", 0.0f), 0.0f);
}

Vec3 SolidSize(const Value& size) {
    const auto parts = size.As<Vec3>();
    if (std::min({parts.x, parts.y, parts.z}) <= 0) size.Fail("every size must be above 0");
    return parts;
}

std::vector<Vec2> Outline(const Value& points, std::size_t least) {
    if (points.Items().size() < least) points.Fail("too few points");
    return points.As<std::vector<Vec2>>();
}

// No part of the scale may be zero, because Placed inverts it to turn the normals. Both callers
// take theirs from SolidSize, which lets through only sizes above 0.
Surface Scaled(const Surface& surface, Vec3 scale) {
    return surface.Placed(Placement(Vec3{0}, kNoRotation, scale));
}

/// The joints of the stretch between two distances, without those that hardly bend.
std::vector<Vec3> Joints(const Curve& curve, float from, float to) {
    constexpr float kShortestPiece = 1e-3f;
    const std::span<const Vec3> points = curve.Points();
    std::vector<Vec3> joints{curve.PointAt(from)};
    float distance = 0;
    float bent = 0;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec3 before = points[i] - points[i - 1];
        const Vec3 after = points[i + 1] - points[i];
        distance += glm::length(before);
        // Points this close to an end would leave a sliver beside the end joints, which are added
        // separately.
        if (distance < from + kShortestPiece || distance > to - kShortestPiece) continue;
        // The bend adds up over points that are left out. With 4 degrees at each point, the third
        // reaches 12, becomes a joint and starts the count again.
        bent += AngleBetween(before, after);
        const float ratio = glm::length(after) / glm::length(before);
        // Neighbouring pieces that differ in length by more than a factor of 2 mark where a
        // straight meets a bend. Without a joint there, the straight would run aslant to some
        // later joint.
        const bool endOfStraight = ratio > 2 || ratio < 0.5f;
        if (bent < kSweepBend && !endOfStraight) continue;
        joints.push_back(points[i]);
        bent = 0;
    }
    joints.push_back(curve.PointAt(to));
    return joints;
}

/// Calls `sweep(frames)` for the entry's curve, or for each of its dashes, and joins the results.
template <class Sweep>
Surface Along(const Value& entry, Sweep sweep) {
    if (!entry["along"]) entry.Fail("a sweep needs a curve: 'along'");
    const auto curve = Curve::From(entry["along"]);
    const Vec2 offset = entry.Get("offset", Vec2{0});
    const Vec2 trim = entry.Get("trim", Vec2{0});
    const float end = curve->Length() - trim.y;
    // Without "dash", one dash spans all that the trim leaves. Its gap of 1 keeps the count below
    // at one, since a length divided by itself plus 1 rounds up to 1.
    const Vec2 dash = entry.Get("dash", Vec2{end - trim.x, 1});
    if (dash.x <= 0 || dash.y < 0 || (end - trim.x) / (dash.x + dash.y) > kMostDashes) {
        entry.Fail("nothing is left of the curve, or the dashes are too short");
    }

    Surface whole;
    // A curve of length 10 with trim 1 and 1, dashes of 2 and gaps of 1 gives 8 / 3, rounded up to
    // 3 dashes, starting at 1, 4 and 7. A last dash that would pass the trimmed end is cut there.
    const auto dashes = static_cast<int>(std::ceil((end - trim.x) / (dash.x + dash.y)));
    for (int i = 0; i < dashes; ++i) {
        const float from = trim.x + float(i) * (dash.x + dash.y);
        auto frames = surface::UprightFrames(Joints(*curve, from, std::min(from + dash.x, end)));
        // The offset is placed in each joint's own frame, so it follows the turns of the curve.
        for (SweepFrame& frame : frames) frame.position = frame.Place(offset);
        whole.Append(sweep(frames));
    }
    return whole;
}

Surface ReadBox(const Value& size, const Value& entry) {
    return surface::Box(SolidSize(size), Bevel(entry), entry.Get("taper", Vec2{1}));
}

Surface ReadWedge(const Value& size, const Value&) {
    return surface::Wedge(SolidSize(size));
}

Surface ReadCylinder(const Value& size, const Value& entry) {
    const auto n = size.As<Vec2>();
    return surface::Cone(n.x, n.x, n.y, Sides(entry, kRoundSides), Bevel(entry));
}

Surface ReadCone(const Value& size, const Value& entry) {
    const auto n = size.As<Vec2>();
    return surface::Cone(n.x, entry.Get("top", 0.0f), n.y, Sides(entry, kRoundSides), Bevel(entry));
}

Surface ReadSphere(const Value& radii, const Value& entry) {
    return Scaled(surface::Sphere(Sides(entry, kRoundSides)), SolidSize(radii));
}

Surface ReadDome(const Value& radii, const Value& entry) {
    return Scaled(surface::Dome(Sides(entry, kRoundSides)), SolidSize(radii));
}

// The height includes both round ends: radius 1 and height 4 leave a straight wall of 2.
Surface ReadCapsule(const Value& size, const Value& entry) {
    const auto n = size.As<Vec2>();
    return surface::Capsule(n.x, n.y, Sides(entry, kRoundSides));
}

Surface ReadLathe(const Value& profile, const Value& entry) {
    return surface::Lathe(Outline(profile, 2), Sides(entry, kRoundSides));
}

std::vector<SweepFrame> ReadArc(float radius, const Value& entry) {
    const float arc = std::clamp(entry.Get("arc", 360.0f), 1.0f, 360.0f);
    // The sides are those of a full turn, so a shorter arc gets its share: 14 sides over 90
    // degrees give 3.5, hence 4 steps. Rounding up leaves at least one step.
    const float steps = std::ceil(float(Sides(entry, kDiscSides)) * arc / 360);
    return surface::ArcFrames(radius, arc, int(steps));
}

Surface ReadTorus(const Value& size, const Value& entry) {
    const auto n = size.As<Vec2>();
    const auto outline = surface::Circle(n.y, Sides(entry, kThinSides, "tubeSides"));
    return surface::Tube(outline, ReadArc(n.x, entry), true);
}

/// A band of `size`, or with no height just its upper face.
Surface Band(Vec2 size, std::span<const SweepFrame> frames) {
    if (size.y > 0) return surface::Tube(surface::RoundedRectangle(size, 0), frames, false);
    // The points run from +x to -x because Shade takes the right of an edge as its outside, which
    // is then up.
    const Vec2 across[] = {{size.x / 2, 0}, {-size.x / 2, 0}};
    return surface::Ribbon(across, frames);
}

Surface ReadRing(const Value& size, const Value& entry) {
    const auto n = size.As<Vec3>();
    return Band({n.y, n.z}, ReadArc(n.x, entry));
}

// A missing or negative height becomes 0, for which Prism makes just the upper face.
Surface Raise(std::span<const Vec2> outline, const Value& entry) {
    const std::vector<Vec2> hole = entry["hole"] ? Outline(entry["hole"], 3) : std::vector<Vec2>{};
    return surface::Prism(outline, std::max(entry.Get("height", 0.0f), 0.0f), Bevel(entry), hole);
}

Surface ReadSlab(const Value& size, const Value& entry) {
    return Raise(surface::RoundedRectangle(size.As<Vec2>(), entry.Get("round", 0.0f)), entry);
}

Surface ReadDisc(const Value& radii, const Value& entry) {
    std::vector<Vec2> outline = surface::Circle(1, Sides(entry, kDiscSides));
    for (Vec2& point : outline) point *= radii.As<Vec2>();
    return Raise(outline, entry);
}

Surface ReadPolygon(const Value& points, const Value& entry) {
    return Raise(Outline(points, 3), entry);
}

Surface ReadRibbon(const Value& width, const Value& entry) {
    return Along(entry, [&](auto& frames) { return Band({width.As<float>(), 0}, frames); });
}

Surface ReadRail(const Value& size, const Value& entry) {
    return Along(entry, [&](auto& frames) { return Band(size.As<Vec2>(), frames); });
}

Surface ReadPipe(const Value& radius, const Value& entry) {
    const auto outline = surface::Circle(radius.As<float>(), Sides(entry, kThinSides));
    return Along(entry, [&](auto& frames) {
        // Upright frames can roll about the path where it climbs and turns, which would wring the
        // tube. The callback gets the frames by reference, so this changes them before the sweep.
        surface::Untwist(frames);
        return surface::Tube(outline, frames, true);
    });
}

Surface ReadSweep(const Value& points, const Value& entry) {
    const std::vector<Vec2> outline = Outline(points, 3);
    return Along(entry, [&](auto& frames) { return surface::Tube(outline, frames, false); });
}

struct Kind {
    std::string_view name;
    Surface (*read)(const Value& size, const Value& entry);
};

// The order matters for an entry that names two kinds: the one that stands first here is read, and
// the other is ignored.
constexpr Kind kKinds[] = {
    {"box", ReadBox},         {"wedge", ReadWedge},   {"cylinder", ReadCylinder},
    {"cone", ReadCone},       {"sphere", ReadSphere}, {"dome", ReadDome},
    {"capsule", ReadCapsule}, {"lathe", ReadLathe},   {"torus", ReadTorus},
    {"ring", ReadRing},       {"slab", ReadSlab},     {"disc", ReadDisc},
    {"polygon", ReadPolygon}, {"ribbon", ReadRibbon}, {"rail", ReadRail},
    {"pipe", ReadPipe},       {"sweep", ReadSweep},
};

}  // namespace

std::optional<Surface> ReadShape(const Value& entry) {
    for (const Kind& kind : kKinds) {
        if (const Value& size = entry[kind.name]) return kind.read(size, entry);
    }
    return std::nullopt;
}

}  // namespace ham
