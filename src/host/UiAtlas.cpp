/*
 * Keeps the interface's pictures in one texture: sprites drawn from SVG, glyphs as distance
 * fields, and a white texel for plain brushes. Bind comes first, as it chooses the texture's size
 * and the oversampling, and the uploads go to the texture it binds. Prepare then rasterises a
 * list's new sprites on several threads, and Find gives a brush's region, making the picture if
 * need be. Each picture has a key that also covers its density and greyness. Pictures stand side
 * by side on shelves, and when no shelf has room Find returns nothing until Clear.
 */
#include "host/UiAtlas.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

#include "engine/render/Sprite.h"
#include "engine/render/Typeface.h"

namespace ham {
namespace {

constexpr int kSide = 2048;
constexpr int kDenseSide = 4096;
constexpr int kDenseScreenHeight = 1600;
/// On coarse screens a picture is finer than the pixels, as it seldom lines up with them.
constexpr float kCoarseOversampling = 1.4f;
/// Large pictures have no detail that would gain from it, and take long to rasterise.
constexpr float kLongestOversampled = 160;
// With its border of 2 and rounded up to kShelfStep, such a picture takes 1024 texels, half of
// kSide.
constexpr float kLongestPicture = 1020;
/// Densities are rounded up to this many steps an octave, so that few sizes of a sprite exist.
constexpr float kStepsPerOctave = 2;
// At two steps an octave, 12 steps either way reach from 1/64 to 64 times the sprite's own size.
constexpr float kFinestStep = 12;
constexpr int kShelfStep = 8;
constexpr std::uint64_t kPlainKey = 0;

using Texel = std::array<std::uint8_t, 4>;

/// Calls `work` for each index below `count`, on this thread and a few more.
template <class Work>
void ShareOut(std::size_t count, Work work) {
    constexpr std::size_t kMostThreads = 4;
    // Each index is handed out once, whichever thread asks. `work` runs on several threads
    // together, so calls for different indices must not write to the same data.
    std::atomic_size_t next = 0;
    const auto takeTurns = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    // Declared last, so it is destroyed first: the threads are joined while `next` and `takeTurns`
    // still exist, and all work is done on return.
    std::vector<std::jthread> workers;
    while (workers.size() + 1 < std::min(count, kMostThreads)) workers.emplace_back(takeTurns);
    takeTurns();
}

float LongerSide(const Sprite& sprite) {
    return std::max(sprite.Size().x, sprite.Size().y);
}

// Colours are multiplied by alpha, so that filtering takes no colour from clear texels. The grey
// weights add up to 256, which keeps white at 255. The 127 rounds to the nearest: 200 at alpha 128
// becomes 100.
Texel Premultiplied(const std::uint8_t* rgba, bool grey) {
    if (rgba[3] == 0) return {};
    if (rgba[3] == 255 && !grey) return {rgba[0], rgba[1], rgba[2], rgba[3]};
    std::array<int, 3> rgb{rgba[0], rgba[1], rgba[2]};
    if (grey) rgb.fill((rgb[0] * 77 + rgb[1] * 150 + rgb[2] * 29) >> 8);
    const auto scaled = [&](int part) { return std::uint8_t((part * rgba[3] + 127) / 255); };
    return {scaled(rgb[0]), scaled(rgb[1]), scaled(rgb[2]), rgba[3]};
}

}  // namespace

// Starts as one clear texel, which is also what a failed picture becomes. Store needs at least
// one.
struct UiAtlas::Bitmap {
    int width = 1;
    int height = 1;
    std::vector<Texel> texels{Texel{}};
};

UiAtlas::~UiAtlas() {
    glDeleteTextures(1, &m_texture);
}

void UiAtlas::Bind(int screenHeight) {
    const bool dense = screenHeight > kDenseScreenHeight;
    const int side = dense ? kDenseSide : kSide;
    m_oversampling = dense ? 1 : kCoarseOversampling;
    if (m_texture == 0) glGenTextures(1, &m_texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // The texture never shrinks, so a return to a coarse screen keeps its pictures.
    if (side <= m_side) return;

    m_side = side;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The new storage is empty, so no old region may be found again.
    Clear();
}

void UiAtlas::Clear() {
    m_shelves.clear();
    m_regions.clear();
}

// Glyphs and plain brushes are left to Find. Sprites that share a key are rasterised once.
void UiAtlas::Prepare(const UiDrawList& list) {
    std::vector<const UiBrush*> missing;
    for (const UiPolygon& polygon : list.polygons) {
        if (!polygon.brush.sprite) continue;
        const std::uint64_t key = KeyOf(polygon.brush);
        const auto isSame = [&](const UiBrush* brush) { return KeyOf(*brush) == key; };
        if (m_regions.contains(key) || std::ranges::any_of(missing, isSame)) continue;
        missing.push_back(&polygon.brush);
    }

    std::vector<Bitmap> bitmaps(missing.size());
    ShareOut(missing.size(), [&](std::size_t i) { bitmaps[i] = Rasterise(*missing[i]); });
    // GL calls stay on this thread, where the context is current. A picture that finds no room is
    // passed over here, and Find tries it again.
    for (std::size_t i = 0; i < missing.size(); ++i) Store(KeyOf(*missing[i]), bitmaps[i]);
}

std::optional<UiAtlas::Region> UiAtlas::Find(const UiBrush& brush) {
    const std::uint64_t key = KeyOf(brush);
    if (const auto found = m_regions.find(key); found != m_regions.end()) return found->second;
    return Store(key, Rasterise(brush));
}

std::uint64_t UiAtlas::KeyOf(const UiBrush& brush) const {
    if (brush.glyph) return brush.glyph->id;
    if (!brush.sprite) return kPlainKey;
    // The step, from -12 to 12, becomes 0 to 24, and greyness takes the lowest bit: step 3 in grey
    // adds 15 * 2 + 1 = 31. The sum adds at most 49, so sprite ids must lie at least 50 apart.
    return brush.sprite->Id() + std::uint64_t(DensityStep(brush) + kFinestStep) * 2 + brush.grey;
}

UiAtlas::Bitmap UiAtlas::Rasterise(const UiBrush& brush) const {
    if (brush.glyph) return Rasterise(*brush.glyph);
    if (!brush.sprite) return {.texels = {Texel{255, 255, 255, 255}}};
    return Rasterise(*brush.sprite, std::exp2(DensityStep(brush) / kStepsPerOctave), brush.grey);
}

float UiAtlas::DensityStep(const UiBrush& brush) const {
    const Sprite& sprite = *brush.sprite;
    const float shown = LongerSide(sprite) * brush.density;
    const float wanted = std::max(shown, std::min(shown * m_oversampling, kLongestOversampled));
    const float pixels = std::min({wanted, sprite.Detail().value_or(wanted), kLongestPicture});
    const float step = std::ceil(std::log2(pixels / LongerSide(sprite)) * kStepsPerOctave);
    // A sprite without size gives 0 / 0, which clamp would let through.
    return std::isnan(step) ? 0 : std::clamp(step, -kFinestStep, kFinestStep);
}

UiAtlas::Bitmap UiAtlas::Rasterise(const Sprite& sprite, float density, bool grey) {
    const Vec2 size = sprite.Size();
    // Rounding the step up can pass the limit again: a side of 400 at step 3 would come to 1131
    // pixels.
    density = std::min(density, kLongestPicture / LongerSide(sprite));
    const Vec2 pixels = glm::max(glm::round(size * density), Vec2(1));

    SDL_RWops* source = SDL_RWFromConstMem(sprite.Svg().data(), int(sprite.Svg().size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        IMG_LoadSizedSVG_RW(source, int(pixels.x), int(pixels.y)), SDL_FreeSurface};
    // The loader leaves the source open.
    SDL_RWclose(source);
    if (!surface) return {};

    Bitmap bitmap{surface->w, surface->h, {}};
    bitmap.texels.resize(std::size_t(bitmap.width) * std::size_t(bitmap.height));
    Texel* texel = bitmap.texels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows may be padded, so they are found by pitch and not by width.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < bitmap.width; ++x) *texel++ = Premultiplied(row + x * 4, grey);
    }
    return bitmap;
}

// The key has no density for glyphs, so one picture serves text of every size.
UiAtlas::Bitmap UiAtlas::Rasterise(const Glyph& glyph) {
    Bitmap bitmap{glyph.width, glyph.height, {}};
    for (const std::uint8_t value : Typeface::Shared().DistanceField(glyph)) {
        bitmap.texels.push_back({value, value, value, value});
    }
    return bitmap;
}

std::optional<UiAtlas::Region> UiAtlas::Store(std::uint64_t key, const Bitmap& bitmap) {
    // The edge is repeated all round, so that filtering never reaches a neighbour.
    const int width = bitmap.width + 2;
    const int height = bitmap.height + 2;
    Shelf* shelf = FindShelf(width, height);
    if (!shelf) return std::nullopt;

    std::vector<Texel> padded;
    padded.reserve(std::size_t(width) * std::size_t(height));
    for (int y = -1; y <= bitmap.height; ++y) {
        // Row -1 repeats the first row and row `height` the last: a picture of 3 by 2 is stored as
        // 5 by 4.
        const Texel* row =
            bitmap.texels.data() + std::clamp(y, 0, bitmap.height - 1) * bitmap.width;
        padded.push_back(row[0]);
        padded.insert(padded.end(), row, row + bitmap.width);
        padded.push_back(row[bitmap.width - 1]);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf->used, shelf->top, width, height, GL_RGBA,
                    GL_UNSIGNED_BYTE, padded.data());

    // Leaves out the border, which only filtering at the edge may touch.
    const Region region{Vec2(shelf->used + 1, shelf->top + 1) / float(m_side),
                        Vec2(bitmap.width, bitmap.height) / float(m_side)};
    shelf->used += width;
    return m_regions[key] = region;
}

// Heights are rounded up so that similar pictures share shelves: 34 becomes 40, which fits shelves
// of 40 or 48 but not 56, as that would waste too much. The pointer holds only until the next
// shelf is added.
UiAtlas::Shelf* UiAtlas::FindShelf(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        const bool snug = shelf.height >= height && shelf.height <= height + height / 3;
        if (snug && shelf.used + width <= m_side) return &shelf;
    }
    const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    if (top + height > m_side) return nullptr;
    return &m_shelves.emplace_back(Shelf{top, height, 0});
}

}  // namespace ham
