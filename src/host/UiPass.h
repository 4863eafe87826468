#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/UiDrawList.h"
#include "host/UiAtlas.h"

namespace ham {

/// Draws the interface over whatever the bound framebuffer holds. Needs a current GL context for
/// all of its life.
class UiPass {
public:
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };

    UiPass();
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    /// Leaves blending, depth testing and culling off.
    Stats Draw(const UiDrawList& list, int width, int height);

private:
    struct Vertex {
        Vec4 position;
        Vec2 uv;
        Vec2 gainAndBias;
        Vec4 color;
    };

    void Append(const UiPolygon& polygon, const UiVertex* corners, UiAtlas::Region region);
    void Flush(Stats& stats);

    UiAtlas m_atlas;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    unsigned m_program = 0;
    unsigned m_vertexArray = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
};

}  // namespace ham
