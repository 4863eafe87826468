/*
 * Turns lists of points into polylines that are read by distance travelled. Rounded and Smooth
 * only produce denser point lists; the constructor measures them all alike. m_points and
 * m_distances stay parallel, the latter holding the length travelled up to each point, and the
 * queries search or walk this pair.
 */
#include "engine/motion/Curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Value.h"

namespace ham {
namespace {

constexpr float kSamePoint = 1e-4f;
constexpr float kDegreesPerPiece = 12;
constexpr int kPiecesPerSpan = 10;

float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

// Needs at least one point. Points closer than kSamePoint to the last one kept are dropped, the
// first of the list among them as it is already stored, so no piece has zero length and
// ClosestDistance can divide by it. Corners at x = 0, 3, 3, 7 give the distances 0, 3, 7.
Curve::Curve(const std::vector<Vec3>& points) : m_points{points.front()}, m_distances{0} {
    for (const Vec3& point : points) {
        const float step = glm::distance(point, m_points.back());
        if (step < kSamePoint) continue;
        m_points.push_back(point);
        m_distances.push_back(m_distances.back() + step);
    }
}

Curve Curve::Rounded(const std::vector<Vec3>& corners, float reach) {
    std::vector<Vec3> points{corners.front()};
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 before = corners[i - 1], corner = corners[i], after = corners[i + 1];
        // A leg between two corners is shared by them.
        const float room =
            std::min(glm::distance(before, corner) / (i == 1 ? 1.0f : 2.0f),
                     glm::distance(corner, after) / (i + 2 == corners.size() ? 1.0f : 2.0f));
        const Vec3 in = MoveTowards(corner, before, std::min(reach, room));
        const Vec3 out = MoveTowards(corner, after, std::min(reach, room));
        const float bend = AngleBetween(corner - before, after - corner);
        // A bend of 90 degrees gives 7 + 1 = 8 pieces. With a reach of 0 all of them fall on the
        // corner, and the constructor drops the repeats.
        const int pieces =
            bend > kDegreesPerPiece ? static_cast<int>(bend / kDegreesPerPiece) + 1 : 1;
        // This weight makes the conic through the three points a circular arc.
        const float weight = std::cos(glm::radians(bend) / 2);
        for (int piece = 0; piece <= pieces; ++piece) {
            const float t = Share(piece, pieces);
            const Vec3 mix{(1 - t) * (1 - t), 2 * t * (1 - t) * weight, t * t};
            points.push_back((in * mix.x + corner * mix.y + out * mix.z) / (mix.x + mix.y + mix.z));
        }
    }
    points.push_back(corners.back());
    return Curve{points};
}

Curve Curve::Smooth(const std::vector<Vec3>& points) {
    std::vector<Vec3> samples;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 a = points[i], b = points[i + 1];
        // The tangent at a point is half the step between its neighbours, and both spans that meet
        // there use the same one, so there is no kink. For 0, 2, 6 it is 3 at the middle point. At
        // an end the point stands in for its missing neighbour.
        const Vec3 leave = (b - points[i == 0 ? 0 : i - 1]) / 2.0f;
        const Vec3 arrive = (points[std::min(i + 2, points.size() - 1)] - a) / 2.0f;
        for (int piece = 0; piece < kPiecesPerSpan; ++piece) {
            const float t = Share(piece, kPiecesPerSpan), u = 1 - t;
            samples.push_back(u * u * ((1 + 2 * t) * a + t * leave) +
                              t * t * ((1 + 2 * u) * b - u * arrive));
        }
    }
    // Each span stops at t = 0.9 and leaves its end to the next one, so the last point is still
    // due.
    samples.push_back(points.back());
    return Curve{samples};
}

std::shared_ptr<const Curve> Curve::From(const Value& description) {
    return description.Shared<Curve>([&] {
        const bool plain = description.IsList();
        const auto points = (plain ? description : description["points"]).As<std::vector<Vec3>>();
        if (points.size() < 2) description.Fail("a curve needs at least two points");
        if (plain) return Curve{points};
        // With both settings present, smooth wins over round.
        if (description.Get("smooth", false)) return Smooth(points);
        return Rounded(points, std::max(description.Get("round", 0.0f), 0.0f));
    });
}

Vec3 Curve::PointAt(float distance) const {
    if (distance <= 0) return m_points.front();
    // Finds the first point beyond the distance, which is never the first of all because distance
    // is above 0 here. With distances 0, 3, 7, a distance of 4 lies a quarter into the second
    // piece.
    const auto next = std::ranges::upper_bound(m_distances, distance);
    if (next == m_distances.end()) return m_points.back();
    const auto i = static_cast<size_t>(next - m_distances.begin());
    return glm::mix(m_points[i - 1], m_points[i], (distance - next[-1]) / (next[0] - next[-1]));
}

Vec3 Curve::DirectionAt(float distance) const {
    // A short chord turns evenly where the pieces meet at an angle.
    constexpr float kHalfChord = 0.3f;
    // Without this, both ends of the chord could fall on the same end point and the direction
    // would be lost. At an end the chord reaches to one side only.
    distance = std::clamp(distance, 0.0f, Length());
    const Vec3 chord = PointAt(distance + kHalfChord) - PointAt(distance - kHalfChord);
    return glm::length(chord) < kSamePoint ? kForward : glm::normalize(chord);
}

float Curve::ClosestDistance(Vec3 point) const {
    float closest = 0;
    float smallestGap = std::numeric_limits<float>::max();
    for (size_t i = 1; i < m_points.size(); ++i) {
        const Vec3 piece = m_points[i] - m_points[i - 1];
        const Vec3 offset = point - m_points[i - 1];
        // The share of the piece at which the point projects onto it, held to the piece's own
        // ends.
        const float t = std::clamp(glm::dot(offset, piece) / glm::dot(piece, piece), 0.0f, 1.0f);
        const Vec3 miss = offset - piece * t;
        if (const float gap = glm::dot(miss, miss); gap < smallestGap) {
            smallestGap = gap;
            closest = std::lerp(m_distances[i - 1], m_distances[i], t);
        }
    }
    return closest;
}

}  // namespace ham
