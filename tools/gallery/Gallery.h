#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "host/GlWindow.h"
#include "host/Renderer.h"
#include "support/GameDriver.h"

namespace ham {

/// Photographs the running game with the real renderer, into PNG files, as a window of the size
/// that it was asked for shows it: in the window's letterbox.
class Gallery {
public:
    Gallery(std::filesystem::path folder, Vec2 window);

    /// The setup with the screen of the letterbox.
    GameSetup OnScreen(GameSetup setup = {}) const;

    /// Writes the present frame as "<name>.png".
    void Save(const std::string& name);
    /// Writes `frames` frames side by side, and calls `advance` between them.
    void SaveStrip(const std::string& name, int frames, const std::function<void()>& advance);

private:
    std::filesystem::path m_folder;
    glm::ivec2 m_windowSize;
    GlWindow m_window{GlWindow::Kind::Offscreen};
    Renderer m_renderer;
};

using Shot = void (*)(Gallery& gallery);

std::map<std::string, Shot>& AllShots();

/// Begins a function that starts a game and saves pictures of it through `gallery`.
#define HAM_SHOT(Name)                                       \
    static void Shot##Name(::ham::Gallery& gallery);         \
    [[maybe_unused]] static const bool k##Name##Listed =     \
        ::ham::AllShots().emplace(#Name, Shot##Name).second; \
    static void Shot##Name(::ham::Gallery& gallery)

}  // namespace ham
