/*
 * Finds, measures and draws glyphs through fontconfig and FreeType. Typeface::Find measures a
 * character once and keeps the result; its id names a face and a glyph in that face, and
 * DistanceField uses it to load the outline again and draw the picture. Faces are opened on
 * demand, when no open one has a character, and are only ever appended, because their position is
 * part of the id. A face holds one loaded glyph at a time, so a slot from Load is good only until
 * that face loads another.
 */
#include "engine/render/Typeface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"

namespace ham {
namespace {

constexpr const char* kFontPattern = "League Spartan:bold:outline=true";
// FreeType gives coordinates in 64ths of a pixel, and the faces are sized so that a pixel is a
// texel.
constexpr float kSubpixels = 64;
constexpr float kReachTexels = Glyph::kReach * Glyph::kResolution;
constexpr int kCurveSteps = 6;
constexpr int kFaceShift = 32;

template <typename T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

Vec2 Texels(const FT_Vector* point) {
    return Vec2(point->x, point->y) / kSubpixels;
}

/// Follows an outline and keeps each texel's squared distance to the nearest part of it.
struct DistanceTracer {
    int width;
    int height;
    std::vector<float> squared;
    Vec2 pen{0};

    void LineTo(Vec2 to) {
        const Vec2 along = to - pen;
        // The lower bound keeps a segment of no length from dividing by zero; it is then measured
        // as a point.
        const float inverseLength = 1 / std::max(glm::dot(along, along), 1e-6f);
        // Texels farther away than the reach are not visited and keep the value that `squared` was
        // filled with.
        const Vec2 low = glm::max(glm::min(pen, to) - kReachTexels, Vec2(0));
        const Vec2 high = glm::min(glm::max(pen, to) + kReachTexels, Vec2(width - 1, height - 1));
        for (int y = int(low.y); y <= int(high.y); ++y) {
            float* row = &squared[std::size_t(height - 1 - y) * std::size_t(width)];
            const float dy = float(y) + 0.5f - pen.y;
            for (int x = int(low.x); x <= int(high.x); ++x) {
                const float dx = float(x) + 0.5f - pen.x;
                const float t = std::clamp((dx * along.x + dy * along.y) * inverseLength, 0.f, 1.f);
                const float ex = dx - along.x * t;
                const float ey = dy - along.y * t;
                row[x] = std::min(row[x], ex * ex + ey * ey);
            }
        }
        pen = to;
    }

    void CurveTo(Vec2 b, Vec2 c, Vec2 d) {
        // LineTo moves the pen, so the start of the curve has to be kept.
        const Vec2 a = pen;
        for (int i = 1; i <= kCurveSteps; ++i) {
            const float t = float(i) / kCurveSteps;
            const float u = 1 - t;
            LineTo(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
        }
    }

    void Trace(FT_Outline& outline) {
        using Point = const FT_Vector*;
        static constexpr auto self = [](void* user) { return static_cast<DistanceTracer*>(user); };
        FT_Outline_Funcs steps{};
        steps.move_to = [](Point to, void* user) {
            self(user)->pen = Texels(to);
            return 0;
        };
        steps.line_to = [](Point to, void* user) {
            self(user)->LineTo(Texels(to));
            return 0;
        };
        steps.conic_to = [](Point control, Point to, void* user) {
            // The same curve as a cubic: each inner point lies two thirds of the way from an end
            // to the control point.
            self(user)->CurveTo(glm::mix(Texels(control), self(user)->pen, 1 / 3.f),
                                glm::mix(Texels(control), Texels(to), 1 / 3.f), Texels(to));
            return 0;
        };
        steps.cubic_to = [](Point first, Point second, Point to, void* user) {
            self(user)->CurveTo(Texels(first), Texels(second), Texels(to));
            return 0;
        };
        FT_Outline_Decompose(&outline, &steps, this);
    }
};

}  // namespace

struct Typeface::Fonts {
    Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    /// The library frees them.
    std::vector<FT_Face> faces;
    // Layouts hold pointers to these glyphs, so the container must not move its elements when it
    // grows.
    std::unordered_map<char32_t, Glyph> glyphs;

    /// Opens the font nearest to the game's own that has this character.
    bool OpenFaceFor(char32_t character) {
        const Owned<FcPattern, FcPatternDestroy> wanted{
            FcNameParse(reinterpret_cast<const FcChar8*>(kFontPattern))};
        const Owned<FcCharSet, FcCharSetDestroy> needed{FcCharSetCreate()};
        FcCharSetAddChar(needed.get(), character);
        FcPatternAddCharSet(wanted.get(), FC_CHARSET, needed.get());
        FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());

        FcResult result{};
        const Owned<FcPattern, FcPatternDestroy> match{
            FcFontMatch(config.get(), wanted.get(), &result)};
        // Belongs to `match`, which must therefore live until the face is open.
        FcChar8* file = nullptr;
        int index = 0;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
            return false;
        }
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), reinterpret_cast<char*>(file), index, &face)) return false;
        // fontconfig returns its closest match even if that lacks the character, so the face
        // itself is asked.
        if (!FT_IS_SCALABLE(face) || FT_Get_Char_Index(face, character) == 0) {
            FT_Done_Face(face);
            return false;
        }
        FT_Set_Pixel_Sizes(face, 0, FT_UInt(Glyph::kResolution));
        faces.push_back(face);
        return true;
    }

    /// The face's number from 1 and the glyph's index in it; the "missing" box when none has it.
    std::uint64_t IdOf(char32_t character) {
        // When the open faces run out, OpenFaceFor appends one that has the character, and the
        // body finds it at faces[i]. Glyph 43 of the first face becomes 1 << 32 | 43.
        for (std::size_t i = 0; i < faces.size() || OpenFaceFor(character); ++i) {
            if (const FT_UInt index = FT_Get_Char_Index(faces[i], character)) {
                return std::uint64_t(i + 1) << kFaceShift | index;
            }
        }
        return std::uint64_t(1) << kFaceShift;
    }

    // `id` must come from IdOf, which counts faces from 1. The cast to FT_UInt keeps the low 32
    // bits, the glyph's index.
    FT_GlyphSlot Load(std::uint64_t id) {
        if (faces.empty()) return nullptr;
        FT_Face face = faces[(id >> kFaceShift) - 1];
        const bool failed =
            FT_Load_Glyph(face, FT_UInt(id), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
        return failed ? nullptr : face->glyph;
    }
};

Typeface& Typeface::Shared() {
    static Typeface typeface;
    return typeface;
}

Typeface::Typeface() : m_fonts(std::make_unique<Fonts>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    m_fonts->library.reset(library);
    if (!m_fonts->OpenFaceFor(U'H')) Log::Error("No font is installed, so no text can be shown");
}

// Defined here because unique_ptr needs the complete Fonts to delete it.
Typeface::~Typeface() = default;

float Typeface::CapHeight() {
    // Takes off the margin that Find adds. Without a font max.y is 0, and the limit keeps the
    // result from going negative.
    return std::max(Find(U'H').max.y - Glyph::kReach, 0.f);
}

const Glyph& Typeface::Find(char32_t character) {
    const auto [entry, isNew] = m_fonts->glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    // A failed lookup is kept too, as a glyph with no width and no advance.
    if (!isNew) return glyph;

    glyph.id = m_fonts->IdOf(character);
    const FT_GlyphSlot slot = m_fonts->Load(glyph.id);
    if (!slot) return glyph;
    glyph.advance = Texels(&slot->advance).x / Glyph::kResolution;
    if (slot->outline.n_points == 0) return glyph;

    FT_BBox box{};
    FT_Outline_Get_CBox(&slot->outline, &box);
    const Vec2 high = Vec2(box.xMax, box.yMax) / kSubpixels + kReachTexels;
    // Rounding up to whole texels adds the excess at the left and bottom. An outline from 4 to
    // 36.5 has its high side at 50.5 and a size of 60.5, made 61, so its low side is -10.5 instead
    // of -10.
    const Vec2 size = glm::ceil(high - Vec2(box.xMin, box.yMin) / kSubpixels + kReachTexels);
    glyph.min = (high - size) / Glyph::kResolution;
    glyph.max = high / Glyph::kResolution;
    glyph.width = int(size.x);
    glyph.height = int(size.y);
    return glyph;
}

std::vector<std::uint8_t> Typeface::DistanceField(const Glyph& glyph) {
    std::vector<std::uint8_t> field(std::size_t(glyph.width * glyph.height));
    const FT_GlyphSlot slot = m_fonts->Load(glyph.id);
    if (!slot) return field;
    // Brings the picture's bottom left corner to the origin, in 64ths: a low side of -10.5 texels
    // gives a shift of 672. The bitmap and the tracer both rely on it.
    const Vec2 shift = glm::round(-glyph.min * Glyph::kResolution * kSubpixels);
    FT_Outline_Translate(&slot->outline, FT_Pos(shift.x), FT_Pos(shift.y));

    // Coverage tells inside from outside; the outline itself gives the exact distance.
    FT_Bitmap coverage{};
    coverage.width = unsigned(glyph.width);
    coverage.rows = unsigned(glyph.height);
    coverage.pitch = glyph.width;
    // Coverage goes into the result itself, and the last loop replaces it with distances. The
    // positive pitch puts the top row first, as the tracer does.
    coverage.buffer = field.data();
    coverage.pixel_mode = FT_PIXEL_MODE_GRAY;
    coverage.num_grays = 256;
    FT_Outline_Get_Bitmap(m_fonts->library.get(), &slot->outline, &coverage);

    DistanceTracer tracer{glyph.width, glyph.height,
                          std::vector<float>(field.size(), kReachTexels * kReachTexels)};
    tracer.Trace(slot->outline);
    for (std::size_t i = 0; i < field.size(); ++i) {
        const float distance = std::sqrt(tracer.squared[i]) / kReachTexels;
        // Halfway to the reach, an inside texel gets 191.75, stored as 191, and an outside one 64.
        // The tracer's starting value keeps `distance` at 1 or less, so the extremes 255.5 and 0.5
        // still fit a byte.
        field[i] = std::uint8_t(128 + (field[i] >= 128 ? distance : -distance) * 127.5f);
    }
    return field;
}

}  // namespace ham
