#pragma once

#include <chrono>
#include <string>

#include "engine/core/App.h"
#include "engine/render/DrawList.h"
#include "host/GlWindow.h"
#include "host/Renderer.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace ham {

/// Runs an App in a desktop window, and treats it as a phone would: out of focus it is paused and
/// gets no frames.
class DesktopHost {
public:
    /// Throws when the window cannot be opened.
    explicit DesktopHost(AppConfig config);

    /// Plays the template `scene` until the window closes or a signal asks the process to end.
    /// No caller gets to catch what the game throws: that is for the crash catcher, which saves.
    void Run(const std::string& scene) noexcept;

private:
    using FrameClock = std::chrono::steady_clock;

    void PumpEvents();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void SetInFront(bool inFront);
    void RunFrame();
    void Show();

    GlWindow m_window{GlWindow::Kind::Desktop};
    Renderer m_renderer;
    App m_app;
    DrawList m_drawList;

    bool m_closed = false;
    bool m_focused = true;
    bool m_minimised = false;
    bool m_inFront = true;
    FrameClock::time_point m_lastFrame;
};

}  // namespace ham
