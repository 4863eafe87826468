/*
 * Opens a hidden SDL window with an OpenGL ES 3 context. Video starts SDL's video subsystem first,
 * the window follows, then the context; as members they are destroyed in reverse, which each needs
 * because it depends on the one before. The remaining methods are thin calls on that window, with
 * fallbacks where SDL may report zero.
 */
#include "host/GlWindow.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace ham {
namespace {

constexpr glm::ivec2 kDefaultSize{540, 960};
constexpr glm::ivec2 kSmallestSize{180, 320};
/// The part of the desktop's height that the window may take, leaving room for its title bar.
constexpr float kTallestShare = 0.95f;
constexpr int kUsualRefreshRate = 60;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error{fmt::format("{} ({})", what, SDL_GetError())};
}

/// With no display SDL falls back on a driver that shows nothing, where nobody could play.
bool FellBackOnNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by the hint was chosen on purpose, as Kind::Offscreen does, and is no
    // fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Uses the default size when the desktop is at least 960 high or cannot be measured. Otherwise it
// shrinks and keeps the shape: a usable height of 768 gives 729, and 729 * 540 / 960 gives a width
// of 410.
glm::ivec2 OpeningSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.h >= kDefaultSize.y) {
        return kDefaultSize;
    }
    const int height = std::max(int(float(desktop.h) * kTallestShare), kSmallestSize.y);
    return {height * kDefaultSize.x / kDefaultSize.y, height};
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // Keeps SDL from catching SIGINT and SIGTERM itself; DesktopHost has its own handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that gives the window focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without this a touch would also arrive as a mouse press, and ReportInput would pass it on
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on.");
    if (FellBackOnNothing()) {
        // The destructor does not run after a throw from the constructor, so the subsystem is
        // closed here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error{"There is no display to open a window on."};
    }
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Kind kind)
    : m_video{kind},
      m_window{nullptr, SDL_DestroyWindow},
      m_context{nullptr, SDL_GL_DeleteContext} {
    // Attributes must be set before the window is created, since they decide its pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = OpeningSize();
    m_window.reset(SDL_CreateWindow(
        "Hamworks", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (m_window) m_context.reset(SDL_GL_CreateContext(m_window.get()));
    // Catches both failures, as the context stays null when there is no window.
    if (!m_context) Fail("OpenGL ES 3 is needed, and the graphics driver does not offer it.");
    SDL_SetWindowMinimumSize(m_window.get(), kSmallestSize.x, kSmallestSize.y);
}

glm::ivec2 GlWindow::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
    // At least 1 each way, because ReportInput divides by this size.
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

glm::ivec2 GlWindow::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

int GlWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window.get()), &mode);
    // SDL gives 0 for an unknown rate, and the zeroed mode covers a failed call. RunFrame divides
    // by the result.
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void GlWindow::SetVerticalSync(int refreshes) {
    // The stored value starts at -1, so a first call with 0 still reaches SDL.
    if (std::exchange(m_verticalSync, refreshes) != refreshes) SDL_GL_SetSwapInterval(refreshes);
}

void GlWindow::Reveal() {
    if (!std::exchange(m_revealed, true)) SDL_ShowWindow(m_window.get());
}

void GlWindow::Swap() const {
    SDL_GL_SwapWindow(m_window.get());
}

}  // namespace ham
