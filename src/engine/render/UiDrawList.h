#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace ham {

class Sprite;
struct Glyph;

/// What a polygon is painted with: a sprite, a glyph, or with neither its plain colour.
struct UiBrush {
    const Sprite* sprite = nullptr;
    /// Screen pixels for each unit of the sprite, so that the backend can rasterise it sharply.
    float density = 1;
    bool grey = false;

    const Glyph* glyph = nullptr;
    /// Coverage is the glyph's distance field times `gain` plus `bias`.
    float gain = 1;
    float bias = 0;

    Color color;
};

struct UiVertex {
    /// In clip space.
    Vec4 position{0, 0, 0, 1};
    /// Across the brush's picture, from its top left corner.
    Vec2 uv{0};
};

/// Convex; takes the next `vertexCount` vertices of the list.
struct UiPolygon {
    UiBrush brush;
    std::uint32_t vertexCount = 0;
};

/// The interface of one frame, back to front, drawn over the 3D scene. World-space and screen
/// canvases alike arrive projected and clipped, so that all of it can go out in one draw call.
struct UiDrawList {
    std::vector<UiPolygon> polygons;
    std::vector<UiVertex> vertices;

    void Clear() {
        polygons.clear();
        vertices.clear();
    }
};

}  // namespace ham
