/*
 * Draws the game's present frame offscreen, reads the pixels back and copies them into an SDL
 * surface that is saved as a PNG. Save is a strip of one frame; longer strips call back between
 * frames so that the caller can move the game on. A game started with the setup from OnScreen has
 * the letterbox's size, and its picture then shows the whole window, bands included. The list of
 * shots, which HAM_SHOT fills, is kept here too.
 */
#include "gallery/Gallery.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "host/Letterbox.h"

namespace ham {
namespace {

using Picture = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

constexpr int kPixelBytes = 4;
/// Reads bytes as red, green, blue and one that is ignored, on a little-endian machine.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_XBGR8888;

/// Puts a frame of `size` pixels, bottom row first, at `at` from the picture's bottom left.
void Paste(const std::vector<std::uint8_t>& bottomUp, glm::ivec2 size, glm::ivec2 at,
           SDL_Surface& to) {
    const int rowBytes = size.x * kPixelBytes;
    // SDL counts rows from the top: in a picture 960 high, a frame 760 high at 100 from the bottom
    // starts at row 100.
    const int top = to.h - at.y - size.y;
    for (int y = 0; y < size.y; ++y) {
        // Rows are copied in reverse order to turn the frame upright. The surface may pad its
        // rows, hence pitch on that side only. Nothing is clipped, so the frame must fit.
        std::memcpy(
            static_cast<std::uint8_t*>(to.pixels) + (top + y) * to.pitch + at.x * kPixelBytes,
            bottomUp.data() + (size.y - 1 - y) * rowBytes, std::size_t(rowBytes));
    }
}

}  // namespace

Gallery::Gallery(std::filesystem::path folder, Vec2 window)
    : m_folder{std::move(folder)}, m_windowSize{window} {
    create_directories(m_folder);
}

GameSetup Gallery::OnScreen(GameSetup setup) const {
    setup.screen = Letterbox::For(m_windowSize).size;
    return setup;
}

void Gallery::Save(const std::string& name) {
    SaveStrip(name, 1, {});
}

void Gallery::SaveStrip(const std::string& name, int frames, const std::function<void()>& advance) {
    const glm::ivec2 size{Screen::Instance().size};
    const Letterbox shown = Letterbox::For(m_windowSize);
    // A game on any other screen size, such as a close-up's, is saved without bands, in a picture
    // just as large as its frame.
    const glm::ivec2 window = size == shown.size ? m_windowSize : size;
    const glm::ivec2 at = size == shown.size ? shown.offset : glm::ivec2(0);
    // The frames stand side by side: three of 800 pixels make a picture 2400 wide.
    const Picture picture{SDL_CreateRGBSurfaceWithFormat(0, window.x * frames, window.y,
                                                         kPixelBytes * 8, kPixelFormat),
                          SDL_FreeSurface};
    if (!picture) throw std::runtime_error{SDL_GetError()};
    constexpr Color band = Letterbox::kBandColor;
    SDL_FillRect(
        picture.get(), nullptr,
        SDL_MapRGB(picture->format, Uint8(band.r * 255), Uint8(band.g * 255), Uint8(band.b * 255)));

    DrawList list;
    FrameStats stats;
    for (int frame = 0; frame < frames; ++frame) {
        // Called one time fewer than there are frames, so Save can pass an empty function.
        if (frame > 0) advance();
        BuildDrawList(list);
        // Overwritten by each frame, so the line printed below tells of the last one.
        stats = m_renderer.Draw(list, size);
        Paste(m_renderer.ReadPixels(), size, at + glm::ivec2(window.x * frame, 0), *picture);
    }

    const std::string file = m_folder / (name + ".png");
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0) throw std::runtime_error{SDL_GetError()};
    fmt::print("{}: {} draw calls, {} triangles ({} scene, {} shadows, {} interface)\n", file,
               stats.Total().drawCalls, stats.Total().triangles, stats.scene.triangles,
               stats.shadows.triangles, stats.ui.triangles);
}

// The map is made on first use because shots are listed while static variables are initialized, in
// no fixed order between source files. It is sorted by name, and so are the runs.
std::map<std::string, Shot>& AllShots() {
    static std::map<std::string, Shot> shots;
    return shots;
}

}  // namespace ham
