/*
 * Draws a frame in three steps: the shadow map, the lit scene into a multisampled target, and the
 * interface over the resolved picture. The result stays in m_frameTarget, from which Present and
 * ReadPixels take it, so a Draw has to come before either has anything to give. The targets are
 * remade only when the size changes.
 */
#include "host/Renderer.h"

#include "engine/render/DrawList.h"
#include "host/Letterbox.h"

namespace ham {
namespace {

constexpr GLsizei kSamples = 4;

// Zero samples make an ordinary buffer. The buffer goes to whichever framebuffer is bound, so the
// caller binds that first.
void Attach(GLenum attachment, GLuint buffer, GLenum format, GLsizei samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

RenderStats FrameStats::Total() const {
    RenderStats total = shadows;
    total += scene;
    total += ui;
    return total;
}

FrameStats Renderer::Draw(const DrawList& list, glm::ivec2 size) {
    if (size != m_size) Resize(size);
    FrameStats stats;
    stats.shadows = m_scenePass.DrawShadows(list);

    // DrawShadows leaves its own target and viewport bound, so these are set after it.
    glBindFramebuffer(GL_FRAMEBUFFER, m_sceneTarget);
    glViewport(0, 0, size.x, size.y);
    stats.scene = m_scenePass.DrawLit(list);
    // This blit blends the samples of each pixel into one.
    Copy(m_sceneTarget, m_frameTarget);

    glBindFramebuffer(GL_FRAMEBUFFER, m_frameTarget);
    const UiPass::Stats ui = m_uiPass.Draw(list.ui, size.x, size.y);
    stats.ui = {std::size_t(ui.drawCalls), std::size_t(ui.triangles)};
    return stats;
}

void Renderer::Present(glm::ivec2 at, glm::ivec2 window) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frameTarget);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor test would clip both the clear and the blit.
    glDisable(GL_SCISSOR_TEST);
    // Bands show only if the picture does not cover the window. A 750 by 1000 picture in a window
    // of 1000 by 1000 sits at x = 125, with a band of 125 pixels on either side.
    if (at != glm::ivec2(0) || m_size != window) {
        constexpr Color band = Letterbox::kBandColor;
        glViewport(0, 0, window.x, window.y);
        glClearColor(band.r, band.g, band.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, at.x, at.y, at.x + m_size.x, at.y + m_size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<std::uint8_t> Renderer::ReadPixels() const {
    // With four bytes to a pixel, rows meet GL's default alignment of 4 and need no padding.
    // Before the first frame the size is 0 and the result is empty.
    std::vector<std::uint8_t> pixels(std::size_t(m_size.x) * std::size_t(m_size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frameTarget);
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void Renderer::Resize(glm::ivec2 size) {
    m_size = size;
    glBindFramebuffer(GL_FRAMEBUFFER, m_sceneTarget);
    Attach(GL_COLOR_ATTACHMENT0, m_sceneColor, GL_RGBA8, kSamples, size);
    Attach(GL_DEPTH_ATTACHMENT, m_sceneDepth, GL_DEPTH_COMPONENT24, kSamples, size);
    glBindFramebuffer(GL_FRAMEBUFFER, m_frameTarget);
    // The same format and size as the scene's colour, which OpenGL ES requires for resolving
    // samples.
    Attach(GL_COLOR_ATTACHMENT0, m_frameColor, GL_RGBA8, 0, size);
}

void Renderer::Copy(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace ham
