#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "host/Gl.h"
#include "host/RenderStats.h"
#include "host/ScenePass.h"
#include "host/UiPass.h"

namespace ham {

struct DrawList;

struct FrameStats {
    RenderStats shadows;
    RenderStats scene;
    RenderStats ui;

    RenderStats Total() const;
};

/// Turns draw lists into pictures. Needs a current GL context for all of its life.
class Renderer {
public:
    /// Draws a frame of this many pixels, off screen.
    FrameStats Draw(const DrawList& list, glm::ivec2 size);
    /// Copies the last frame to the window, at `at`, and fills the rest with the letterbox's bands.
    void Present(glm::ivec2 at, glm::ivec2 window) const;
    /// The last frame as red, green, blue and alpha bytes, bottom row first.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    void Resize(glm::ivec2 size);
    void Copy(GLuint from, GLuint to) const;

    ScenePass m_scenePass;
    UiPass m_uiPass;

    glm::ivec2 m_size{0};
    /// The scene is multisampled. The interface smooths its own edges, and goes over the result.
    gl::Framebuffer m_sceneTarget;
    gl::Renderbuffer m_sceneColor;
    gl::Renderbuffer m_sceneDepth;
    gl::Framebuffer m_frameTarget;
    gl::Renderbuffer m_frameColor;
};

}  // namespace ham
