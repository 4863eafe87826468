/*
 * Drives the App from SDL's event queue. Run makes the scene and then alternates between
 * PumpEvents and RunFrame until the window closes or a signal arrives, and at last quits the App.
 * Window events set the focus and minimised flags, and SetInFront turns these into pausing and
 * resuming. While paused, PumpEvents waits instead of spinning, and no frames run.
 */
#include "host/DesktopHost.h"

#include <SDL.h>

#include <csignal>
#include <thread>

#include "engine/core/Screen.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Scene.h"
#include "host/InputEvents.h"
#include "host/Letterbox.h"

namespace ham {
namespace {

/// How long a paused game sleeps before it looks for a signal.
constexpr int kIdleMilliseconds = 200;
/// The cap lies a little above the screen's rate, so that it never fights vertical sync.
constexpr double kFrameCapShare = 0.96;

// A signal handler may do little more than set a flag of this type. Run checks it on each turn of
// its loop.
volatile std::sig_atomic_t g_signalled = 0;

void CatchEndingSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) { g_signalled = 1; });
    }
    // After a hang-up nobody may be reading the log, and the game must still get to save.
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

DesktopHost::DesktopHost(AppConfig config) : m_app{std::move(config)} {}

void DesktopHost::Run(const std::string& scene) noexcept {
    CatchEndingSignals();
    Screen::Instance().size = Letterbox::For(m_window.PixelSize()).size;
    Scene::Instance().Instantiate(scene);

    // Taken after the scene is made, so that the first step does not include the loading time.
    m_lastFrame = FrameClock::now();
    for (PumpEvents(); !m_closed && !g_signalled; PumpEvents()) {
        if (m_inFront) RunFrame();
    }
    m_app.Quit();
}

void DesktopHost::PumpEvents() {
    // Given null, SDL leaves the event in the queue for the loop below. The timeout lets Run
    // notice a signal even when no event comes.
    if (!m_inFront) SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void DesktopHost::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        m_closed = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindow(event.window);
    } else if (m_inFront) {
        ReportInput(event, m_window.Size(), m_window.PixelSize());
    }
}

void DesktopHost::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: m_focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: m_focused = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: m_minimised = true; break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: m_minimised = false; break;
        case SDL_WINDOWEVENT_EXPOSED:
            // A paused game draws no frames, so an uncovered window must be repainted here.
            if (!m_inFront) Show();
            break;
        default: break;
    }
    // Both flags count: a window that has focus but is still minimised stays paused.
    SetInFront(m_focused && !m_minimised);
}

void DesktopHost::SetInFront(bool inFront) {
    if (std::exchange(m_inFront, inFront) == inFront) return;
    if (inFront) {
        m_app.SetPaused(false);
        m_app.SetFocused(true);
        // The time spent paused must not reach the game as one huge step.
        m_lastFrame = FrameClock::now();
    } else {
        m_app.SetFocused(false);
        m_app.SetPaused(true);
        SDL_EnableScreenSaver();
    }
}

void DesktopHost::RunFrame() {
    const FrameClock::time_point start = FrameClock::now();
    const std::chrono::duration<float> elapsed = start - std::exchange(m_lastFrame, start);

    Screen& screen = Screen::Instance();
    screen.size = Letterbox::For(m_window.PixelSize()).size;
    m_app.Step(elapsed.count());
    screen.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    m_window.SetVerticalSync(screen.vSyncCount);
    Show();

    // At 60 Hz this is 0.96 / 60, or 16 ms, against 16.7 ms between refreshes. With vertical sync
    // the swap sets the pace; without it this sleep does.
    const std::chrono::duration<double> shortest{kFrameCapShare / m_window.RefreshRate()};
    std::this_thread::sleep_until(start + shortest);
}

void DesktopHost::Show() {
    const glm::ivec2 window = m_window.PixelSize();
    const Letterbox shown = Letterbox::For(window);
    BuildDrawList(m_drawList);
    m_renderer.Draw(m_drawList, shown.size);
    // Revealed only after the picture is drawn, so the window's first appearance is followed at
    // once by Present and Swap.
    m_window.Reveal();
    m_renderer.Present(shown.offset, window);
    m_window.Swap();
}

}  // namespace ham
