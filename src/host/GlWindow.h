#pragma once

#include <glm/vec2.hpp>
#include <memory>

struct SDL_Window;

namespace ham {

/// A window with a current OpenGL ES 3 context.
class GlWindow {
public:
    enum class Kind {
        Desktop,
        /// Needs no display, and shows nothing.
        Offscreen,
    };

    /// Throws, in words meant for the player, when there is no display or no OpenGL ES 3.
    explicit GlWindow(Kind kind);

    /// In the units of mouse positions, which on a dense screen are larger than pixels.
    glm::ivec2 Size() const;
    glm::ivec2 PixelSize() const;
    /// Frames a second of the screen that shows the window.
    int RefreshRate() const;
    /// Each frame stays for this many refreshes; with 0 it waits for none.
    void SetVerticalSync(int refreshes);
    /// The window starts hidden, so that it does not stand black while the first frame is made.
    void Reveal();
    void Swap() const;

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    int m_verticalSync = -1;
    bool m_revealed = false;
};

}  // namespace ham
