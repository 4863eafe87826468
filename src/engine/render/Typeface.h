#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace ham {

/// One character's measures, in ems from the pen on the baseline, and the size of its picture.
struct Glyph {
    /// Texels of a distance field for each em.
    static constexpr float kResolution = 56;
    /// How far a field reaches to either side of the edge, in ems. It bounds an outline's width.
    static constexpr float kReach = 0.25f;

    std::uint64_t id = 0;
    float advance = 0;
    /// The corners of the picture.
    Vec2 min{0};
    Vec2 max{0};
    /// In texels; 0 for a blank.
    int width = 0;
    int height = 0;
};

/// The game's lettering: League Spartan Bold, and whatever the system has for other scripts.
/// Glyphs are distance fields, so one picture serves every size and every outline.
class Typeface {
public:
    /// Fonts never change, so one set serves every run of the process.
    static Typeface& Shared();
    ~Typeface();

    /// In ems.
    float CapHeight();
    /// The result lives as long as the typeface.
    const Glyph& Find(char32_t character);
    /// Rows from the top: 128 on the edge, 255 at `kReach` inside it and 0 at `kReach` outside.
    std::vector<std::uint8_t> DistanceField(const Glyph& glyph);

private:
    struct Fonts;

    Typeface();

    std::unique_ptr<Fonts> m_fonts;
};

}  // namespace ham
