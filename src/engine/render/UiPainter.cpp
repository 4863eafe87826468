/*
 * Turns images and laid-out text into clipped, convex polygons in clip space and appends them to
 * the draw list. PaintImage and PaintText put down their layers from back to front, since the
 * order of the list is the order of drawing. The layers are split into quads or triangles, which
 * all end in PaintPolygon; there the placement's alpha and clip rectangle are applied. The
 * placement also supplies the matrix that Vertex uses and the scale from which brushes get their
 * density or sharpness. Project and Unproject lead between a canvas and the screen with the same
 * matrix.
 */
#include "engine/render/UiPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Typeface.h"

namespace ham {
namespace {

constexpr Box kWholePicture{Vec2(0), Vec2(1)};
/// Scales up to this are taken for a passing pop, and share the picture of scale 1.
constexpr float kPopScale = 1.3f;
// Stays below the reach of the distance field, which leaves 0.05 em outside the widest outline for
// its soft edge.
constexpr float kWidestOutline = Glyph::kReach * 0.8f;
constexpr Color kShade{0.66f, 0.68f, 0.76f};
/// Just over a half, so that sides which meet in the middle of a pixel go the same way.
constexpr float kSnapRounding = 0.51f;
constexpr float kFieldEdge = 0.5f;

/// A quad gains at most one corner at each side of the clip rectangle.
struct Outline {
    // Room for four corners and one more from each of the four cuts.
    std::array<UiVertex, 8> corners;
    std::size_t count = 0;

    /// Keeps the side on which the dot product with `plane` is not negative.
    void Cut(Vec4 plane) {
        const auto depth = [&](const UiVertex& v) { return glm::dot(plane, v.position); };
        // This also returns for an outline that is already empty, so the loop below never takes a
        // remainder by 0.
        if (std::all_of(corners.begin(), corners.begin() + count,
                        [&](const UiVertex& v) { return depth(v) >= 0; })) {
            return;
        }
        Outline kept;
        for (std::size_t i = 0; i < count; ++i) {
            const UiVertex& a = corners[i];
            const UiVertex& b = corners[(i + 1) % count];
            if (depth(a) >= 0) kept.Add(a);
            if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
            // The depths have different signs here, so the divisor is not 0. Depths of 3 and -1
            // cut at t = 0.75. Mixing before the division by w keeps the uv right in perspective.
            const float t = depth(a) / (depth(a) - depth(b));
            kept.Add({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t)});
        }
        *this = kept;
    }

    void Add(const UiVertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
};

Box FitAspect(Box box, Vec2 size) {
    const Vec2 ratio = box.Size() / size;
    // The smaller ratio fits both ways: a 50 by 50 picture in a box of 200 by 100 is scaled by 2,
    // not 4.
    const Vec2 half = size * std::min(ratio.x, ratio.y) * 0.5f;
    return {box.Center() - half, box.Center() + half};
}

/// The part of a box that a straight fill covers, no shorter than `least`.
Box Filled(Box box, FillDirection direction, float amount, Vec2 least = Vec2(0)) {
    // The side where the fill starts stays put. A direction other than these four leaves the box
    // whole.
    const Vec2 length = glm::max(box.Size() * amount, least);
    if (direction == FillDirection::Right) box.max.x = box.min.x + length.x;
    if (direction == FillDirection::Left) box.min.x = box.max.x - length.x;
    if (direction == FillDirection::Up) box.max.y = box.min.y + length.y;
    if (direction == FillDirection::Down) box.min.y = box.max.y - length.y;
    return box;
}

/// Corners shrink evenly to fit; a strip sliced along one axis only scales with the other.
float CornerScale(const Sprite& sprite, Vec2 size, float wanted) {
    const Vec2 border = sprite.Border().Total();
    for (int axis = 0; axis < 2; ++axis) {
        if (border[axis] == 0) wanted = size[axis] / sprite.Size()[axis];
    }
    // Has to come second, since the loop above may replace `wanted`. Borders of 40 in a box 20
    // wide allow at most 0.5, or opposite corners would overlap.
    for (int axis = 0; axis < 2; ++axis) {
        if (border[axis] > 0) wanted = std::min(wanted, size[axis] / border[axis]);
    }
    return wanted;
}

}  // namespace

Box UiPlacement::Project(const Box& box) const {
    Box bounds{Vec2(HUGE_VALF), Vec2(-HUGE_VALF)};
    if (toClip[0].w == 0 && toClip[1].w == 0 && toClip[3].w == 1) {
        // Flat, as on the screen's canvases: the same sums as below, less those of the zeros.
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec2 point = box.At(corner);
            const Vec2 position{toClip[0].x * point.x + toClip[1].x * point.y + toClip[3].x,
                                toClip[0].y * point.x + toClip[1].y * point.y + toClip[3].y};
            bounds.min = glm::min(bounds.min, position);
            bounds.max = glm::max(bounds.max, position);
        }
        return bounds;
    }
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec4 position = toClip * Vec4(box.At(corner), 0, 1);
        // Dividing by a w that is not positive would mirror the corner or blow it up, so a box
        // that is partly behind the viewer gets no bounds.
        if (position.w <= 0) return {};
        bounds.min = glm::min(bounds.min, Vec2(position) / position.w);
        bounds.max = glm::max(bounds.max, Vec2(position) / position.w);
    }
    return bounds;
}

std::optional<Vec2> UiPlacement::Unproject(Vec2 position) const {
    // A canvas point (x, y) lands on `position` when column(0) * x + column(1) * y + column(3) is
    // zero. The cross products solve these two equations by Cramer's rule, and an area of 0 means
    // that the canvas is seen edge-on.
    const auto column = [&](int i) { return Vec2(toClip[i]) - position * toClip[i].w; };
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float area = cross(column(0), column(1));
    if (area == 0) return std::nullopt;
    const Vec2 point = Vec2(cross(column(1), column(3)), cross(column(3), column(0))) / area;
    // The equations also hold for points behind the viewer, which are turned away here, as is NaN.
    if (!((toClip * Vec4(point, 0, 1)).w > 0)) return std::nullopt;
    return point;
}

void UiPainter::PaintImage(Box box, const ImageLook& look, Color color) {
    if (box.IsEmpty() || !(look.fillAmount > 0)) return;
    if (look.sprite && look.keepAspect && !look.sprite->IsSliced()) {
        box = FitAspect(box, look.sprite->Size());
    }
    if (look.sprite && look.sprite->IsSliced()) box = Snapped(box);
    // A shade made from the image's colour starts opaque, because the next line multiplies the
    // alpha in. A given shadow with alpha 0.8 under an image with 0.5 ends at 0.4.
    Color shadow = look.shadow.value_or(color.WithAlpha(1) * kShade);
    shadow.a *= color.a;
    // A base lies under the image in the same box; the offset counts only for a shadow made from
    // the image's own sprite.
    if (look.base) {
        PaintLayer(box, look, look.base, shadow);
    } else if (look.shadow) {
        PaintLayer(box.Moved(look.shadowOffset), look, look.sprite, shadow);
    }
    PaintLayer(box, look, look.sprite, color);
}

void UiPainter::PaintLayer(Box box, const ImageLook& look, const Sprite* sprite, Color color) {
    UiBrush brush{.sprite = sprite, .grey = look.grey, .color = color};
    // A full radial fill is an ordinary image. A partial one is cut from the stretched picture,
    // even if the sprite is sliced.
    const bool sector = look.fill == FillDirection::Radial && look.fillAmount < 1;
    if (sprite && sprite->IsSliced() && !sector) {
        // A bar is drawn shorter rather than cut off, so that both of its ends stay round.
        const float corners = CornerScale(*sprite, box.Size(), look.cornerScale);
        const Vec2 ends = sprite->Border().Total() * corners;
        return PaintSliced(brush, Filled(box, look.fill, look.fillAmount, ends), corners);
    }
    if (sprite) {
        const Vec2 ratio = box.Size() / sprite->Size();
        // The more stretched axis decides, so that the picture is fine enough for both.
        brush.density = SpriteDensity() * std::max(ratio.x, ratio.y);
    }
    if (sector) return PaintSector(brush, box, look.fillAmount);
    PaintPart(brush, box, Filled(box, look.fill, look.fillAmount));
}

void UiPainter::PaintSliced(UiBrush brush, Box box, float cornerScale) {
    brush.density = SpriteDensity() * cornerScale;
    const Margins& border = brush.sprite->Border();
    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    const Vec2 size = brush.sprite->Size();
    // The four cuts along each axis. In a box 100 wide, borders of 10 at a scale of 0.5 cut at 0,
    // 5, 95 and 100; with a sprite 40 wide the matching uv are 0, 0.25, 0.75 and 1. PaintQuad
    // skips the empty patches of a missing border.
    const std::array at{box.min, box.min + low * cornerScale, box.max - high * cornerScale,
                        box.max};
    const std::array uv{Vec2(0), low / size, 1.f - high / size, Vec2(1)};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            PaintQuad(brush, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                      {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
        }
    }
}

void UiPainter::PaintSector(const UiBrush& brush, Box box, float amount) {
    constexpr float kEighth = 0.125f;
    const auto vertex = [&](Vec2 uv) { return Vertex(box.At(uv), uv); };
    const auto rim = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 out{std::sin(angle), std::cos(angle)};
        // Dividing by the larger part pushes the circle out to the square. Turns run clockwise
        // from the top, so an eighth lands on the top right corner.
        return vertex(0.5f + out * 0.5f / std::max(std::abs(out.x), std::abs(out.y)));
    };
    // Corners of the square fall on odd eighths, so no triangle cuts across one. An amount of 0.3
    // gives pieces up to 0.125, 0.25 and 0.3.
    for (float from = 0; from < amount; from += kEighth) {
        const float to = std::min(from + kEighth, amount);
        PaintPolygon(brush, std::array{vertex(Vec2(0.5f)), rim(from), rim(to)});
    }
}

void UiPainter::PaintText(Vec2 origin, const TextLayout& layout, const TextLook& look,
                          Color color) {
    if (look.outline) {
        const Color outline = look.outline->WithAlpha(look.outline->a * color.a);
        const float width = std::min(look.outlineWidth, kWidestOutline);
        if (look.shadowDrop > 0) PaintGlyphs(origin, layout, outline, width, look.shadowDrop);
        PaintGlyphs(origin, layout, outline, width, 0);
    }
    PaintGlyphs(origin, layout, color, 0, 0);
}

void UiPainter::PaintGlyphs(Vec2 origin, const TextLayout& layout, Color color, float spread,
                            float drop) {
    const float pixelsPerUnit = m_placement.canvasDensity * m_placement.scale;
    for (const auto& [glyph, pen, size, tagColor] : layout.glyphs) {
        UiBrush brush{.glyph = glyph, .color = color};
        // Tags colour the letters only; an outline or its shadow, painted with a spread, keeps one
        // colour.
        if (tagColor && spread == 0) brush.color = tagColor->WithAlpha(tagColor->a * color.a);

        // Coverage runs from 0 to 1 over one pixel, centred `spread` outside the glyph's edge.
        const float pixelsPerEm = size * pixelsPerUnit;
        // The field's range of 0 to 1 spans twice the reach. At 40 pixels per em the gain is 20,
        // and a spread of 0.1 em gives a bias of 0.5 + 4 - 10 = -5.5. Four pixels outside the edge
        // the field is 0.3, and 0.3 * 20 - 5.5 is the wanted 0.5.
        brush.gain = 2 * Glyph::kReach * pixelsPerEm;
        brush.bias = 0.5f + spread * pixelsPerEm - kFieldEdge * brush.gain;

        const Vec2 at = origin + pen - Vec2(0, drop * size);
        const Box whole{at + glyph->min * size, at + glyph->max * size};
        // Coverage is 0 beyond the spread and half a pixel, so the rest of the margin is trimmed,
        // with a full pixel to spare.
        const float unused = std::max(Glyph::kReach - spread - 1 / pixelsPerEm, 0.f) * size;
        PaintPart(brush, whole, {whole.min + unused, whole.max - unused});
    }
}

void UiPainter::PaintPart(const UiBrush& brush, Box whole, Box part) {
    const Box uv{(part.min - whole.min) / whole.Size(), (part.max - whole.min) / whole.Size()};
    PaintQuad(brush, part, uv.Within(kWholePicture));
}

void UiPainter::PaintQuad(const UiBrush& brush, Box box, Box uv) {
    if (box.IsEmpty()) return;
    PaintPolygon(
        brush,
        std::array{Vertex(box.min, uv.min), Vertex({box.max.x, box.min.y}, {uv.max.x, uv.min.y}),
                   Vertex(box.max, uv.max), Vertex({box.min.x, box.max.y}, {uv.min.x, uv.max.y})});
}

void UiPainter::PaintPolygon(UiBrush brush, std::span<const UiVertex> corners) {
    brush.color.a *= m_placement.alpha;
    if (brush.color.a <= 0) return;

    Outline outline;
    for (const UiVertex& corner : corners) outline.Add(corner);
    const Box& clip = m_placement.clip;
    // The first plane keeps x - clip.min.x * w >= 0, which is x / w >= clip.min.x without
    // dividing. With its opposite it also drops points of negative w, as long as the clip box has
    // a width.
    outline.Cut({1, 0, 0, -clip.min.x});
    outline.Cut({-1, 0, 0, clip.max.x});
    outline.Cut({0, 1, 0, -clip.min.y});
    outline.Cut({0, -1, 0, clip.max.y});
    if (outline.count < 3) return;

    // The count must equal the number of vertices added, because polygons find theirs by position
    // in the list.
    m_list.polygons.push_back({brush, std::uint32_t(outline.count)});
    m_list.vertices.insert(m_list.vertices.end(), outline.corners.begin(),
                           outline.corners.begin() + outline.count);
}

UiVertex UiPainter::Vertex(Vec2 point, Vec2 uv) const {
    const Mat4& toClip = m_placement.toClip;
    Vec4 position = toClip[0] * point.x + toClip[1] * point.y + toClip[3];
    // Boxes measure uv from the bottom, but the draw list wants it from the top.
    position.z = 0;
    return {position, {uv.x, 1 - uv.y}};
}

// A frame's outline runs along the very edge of its quad, where nothing smooths it.
Box UiPainter::Snapped(Box box) const {
    const Mat4& toClip = m_placement.toClip;
    const bool upright = toClip[0].y == 0 && toClip[1].x == 0 && toClip[3].w == 1;
    // Pixels for each canvas unit: clip space is 2 wide, hence the half.
    const Vec2 scale = Vec2(toClip[0].x, toClip[1].y) * m_screen * 0.5f;
    // A scaled box would move in jumps of whole pixels, so it is left alone. A scale of 0 could
    // not be divided out again.
    if (!upright || m_placement.scale != 1 || scale.x * scale.y == 0) return box;

    const Vec2 origin = (Vec2(toClip[3]) + 1.0f) * m_screen * 0.5f;
    const auto snap = [&](Vec2 point) {
        // Rounds in pixels, then goes back to canvas units. Sides at 10.4999 and 10.5001 both go
        // to 11, where plain rounding would part them.
        return (glm::floor(origin + point * scale + kSnapRounding) - origin) / scale;
    };
    return {snap(box.min), snap(box.max)};
}

float UiPainter::SpriteDensity() const {
    // A scale of 1.2 or 0.5 counts as 1, while 2 counts as 2. Text does without this, as
    // PaintGlyphs fits its gain to the true scale.
    return m_placement.canvasDensity * (m_placement.scale > kPopScale ? m_placement.scale : 1);
}

}  // namespace ham
