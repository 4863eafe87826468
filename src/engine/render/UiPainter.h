#pragma once

#include <boost/describe/enum.hpp>
#include <optional>
#include <span>

#include "engine/render/UiDrawList.h"

namespace ham {

struct TextLayout;

/// An upright rectangle, y up.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// (0, 0) is the bottom left corner, (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Box Moved(Vec2 by) const { return {min + by, max + by}; }
    Box Grown(float by) const { return {min - by, max + by}; }
    Box Within(const Box& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool operator==(const Box&) const = default;
};

/// The way that an image grows with its fill amount. `Radial` turns clockwise from the top.
enum class FillDirection { Right, Left, Up, Down, Radial };
BOOST_DESCRIBE_ENUM(FillDirection, Right, Left, Up, Down, Radial)

struct ImageLook {
    /// Without one the image is a plain rectangle.
    const Sprite* sprite = nullptr;
    bool grey = false;
    /// Has no effect on a sliced sprite.
    bool keepAspect = true;
    /// Scales a sliced sprite's border.
    float cornerScale = 1;
    FillDirection fill = FillDirection::Right;
    float fillAmount = 1;
    /// A copy in this colour lies behind the image.
    std::optional<Color> shadow;
    Vec2 shadowOffset{0, -8};
    /// Lies right behind the image in place of that copy, as a button's lip does. With no shadow
    /// colour it takes a darker shade of the image's.
    const Sprite* base = nullptr;
};

struct TextLook {
    std::optional<Color> outline;
    /// In ems, as is the shadow's drop.
    float outlineWidth = 0.1f;
    /// How far a second outline hangs under the first.
    float shadowDrop = 0.06f;
};

/// Where an element's own units land on the screen, and what its ancestors do to it.
struct UiPlacement {
    Mat4 toClip{1};
    /// In normalised device coordinates.
    Box clip{Vec2(-1), Vec2(1)};
    float alpha = 1;
    /// Pixels for each unit of the canvas.
    float canvasDensity = 1;
    /// The element's scale within the canvas.
    float scale = 1;
    bool catchesPointer = true;
    /// Whether what catches the pointer can be pressed too; if not, the press stops and is lost.
    bool takesPresses = true;

    /// The box's bounds in normalised device coordinates; empty when it is behind the camera.
    Box Project(const Box& box) const;
    /// The point of the element's plane under a position in normalised device coordinates.
    std::optional<Vec2> Unproject(Vec2 position) const;
};

/// Turns one element's image or text into clipped polygons.
class UiPainter {
public:
    UiPainter(UiDrawList& list, const UiPlacement& placement, Vec2 screen)
        : m_list(list), m_placement(placement), m_screen(screen) {}

    void PaintImage(Box box, const ImageLook& look, Color color);
    /// `origin` is the bottom left corner of the box that the text was set in.
    void PaintText(Vec2 origin, const TextLayout& layout, const TextLook& look, Color color);

private:
    void PaintLayer(Box box, const ImageLook& look, const Sprite* sprite, Color color);
    void PaintSliced(UiBrush brush, Box box, float cornerScale);
    void PaintSector(const UiBrush& brush, Box box, float amount);
    void PaintGlyphs(Vec2 origin, const TextLayout& layout, Color color, float spread, float drop);
    /// Paints `part` of the picture that is stretched over `whole`.
    void PaintPart(const UiBrush& brush, Box whole, Box part);
    /// `uv` has y up, like the box.
    void PaintQuad(const UiBrush& brush, Box box, Box uv);
    void PaintPolygon(UiBrush brush, std::span<const UiVertex> corners);
    UiVertex Vertex(Vec2 point, Vec2 uv) const;
    /// Moves the sides onto pixel boundaries, if the element lies flat, upright and unscaled.
    Box Snapped(Box box) const;
    float SpriteDensity() const;

    UiDrawList& m_list;
    const UiPlacement& m_placement;
    Vec2 m_screen;
};

}  // namespace ham
