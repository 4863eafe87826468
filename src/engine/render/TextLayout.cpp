/*
 * Turns marked-up UTF-8 text into glyphs with pen positions inside a box. TextLayout::Of parses
 * the text once into characters measured at the style's size, then breaks and measures lines at
 * smaller and smaller scales until they fit or the smallest size is reached, and only then places
 * the glyphs. Widths and sizes stay unscaled until Place applies the final scale. Lines are views
 * into the parsed characters, which must therefore outlive them.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <span>

#include "engine/render/Typeface.h"

namespace ham {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// Scripts from here on have no blanks, and may break after any character.
constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr float kShrinkStep = 0.95f;
constexpr float kTolerance = 0.5f;
constexpr float kLargestTagSize = 500;
/// A little air between letters keeps outlined text legible; in ems.
constexpr float kTracking = 0.012f;

struct Character {
    char32_t code;
    const Glyph* glyph;
    float size;
    std::optional<Color> color;

    float Advance() const { return (glyph->advance + kTracking) * size; }
};

struct Line {
    std::span<const Character> characters;
    float width = 0;
    float size = 0;
};

// Needs a non-empty text and takes at least one byte, so that Parse moves on even through broken
// input. For E2 82 AC the lead byte has three leading ones and leaves 2; then 2 << 6 | 2 is 0x82,
// and 0x82 << 6 | 0x2C is 0x20AC.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text, because it may begin a character of
        // its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | char32_t(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<Color> TagColor(std::string_view value) {
    static constexpr std::array<std::array<std::string_view, 2>, 6> kNames{{{"red", "F00"},
                                                                            {"green", "080"},
                                                                            {"blue", "00F"},
                                                                            {"yellow", "FF0"},
                                                                            {"white", "FFF"},
                                                                            {"black", "000"}}};
    for (const auto& [name, hex] : kNames) {
        if (value == name) return Color::FromHex(hex);
    }
    return Color::FromHex(value);
}

/// The tags that are open at some point of a text.
struct Markup {
    // Must start with one entry, the size outside any tag. Apply never pops the last one, so
    // back() stays valid.
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};

    /// Takes a tag off the front of `text`, if one stands there.
    bool TakeTag(std::string_view& text) {
        if (text.front() != '<') return false;
        const std::size_t end = text.find('>');
        if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "/color") {
            if (colors.size() > 1) colors.pop_back();
        } else if (tag == "/size") {
            if (sizes.size() > 1) sizes.pop_back();
        } else if (tag.starts_with("color=")) {
            const auto color = TagColor(value);
            // An unreadable value repeats the current colour, so that its closing tag has an entry
            // of its own to pop.
            colors.push_back(color ? color : colors.back());
        } else if (tag.starts_with("size=")) {
            float size = 0;
            // On failure `size` stays 0 and the current size is repeated. Trailing characters are
            // ignored, so 40px counts as 40.
            std::from_chars(value.data(), value.data() + value.size(), size);
            sizes.push_back(size > 0 ? std::min(size, kLargestTagSize) : sizes.back());
        } else {
            return false;
        }
        return true;
    }
};

std::vector<Character> Parse(std::string_view text, float size) {
    std::vector<Character> characters;
    characters.reserve(text.size());
    Markup markup{.sizes = {size}};
    while (!text.empty()) {
        if (markup.TakeTag(text)) continue;
        char32_t code = TakeCodePoint(text);
        if (code < U' ' && code != U'\n') code = U' ';
        // A line feed borrows the blank's glyph to have a width, but keeps its code for
        // LineLength.
        const Glyph& glyph = Typeface::Shared().Find(code == U'\n' ? U' ' : code);
        characters.push_back({code, &glyph, markup.sizes.back(), markup.colors.back()});
    }
    return characters;
}

/// How many characters the next line takes. A word wider than the box stays whole.
std::size_t LineLength(std::span<const Character> rest, float maxWidth) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char32_t code = rest[i].code;
        if (code == U'\n') return i + 1;
        width += rest[i].Advance();
        // With a limit of 35 and characters 10 wide, "ab cd" breaks at the c, where the width is
        // 40, and the line takes 3 characters, blank included. A blank itself may hang over the
        // limit.
        if (width > maxWidth && code != U' ' && lastBreak > 0) return lastBreak;
        if (code == U' ' || code >= kFirstIdeograph) lastBreak = i + 1;
    }
    return rest.size();
}

std::vector<Line> BreakLines(std::span<const Character> rest, float maxWidth) {
    std::vector<Line> lines;
    while (!rest.empty()) {
        Line line{rest.first(LineLength(rest, maxWidth))};
        rest = rest.subspan(line.characters.size());
        float pen = 0;
        for (const Character& character : line.characters) {
            pen += character.Advance();
            // Trailing blanks are left out, or they would push centred and right-aligned text to
            // the left.
            if (character.code > U' ') line.width = pen;
            // The line feed counts here, so an empty line keeps its height.
            line.size = std::max(line.size, character.size);
        }
        lines.push_back(line);
    }
    return lines;
}

Vec2 Extent(const std::vector<Line>& lines, float lineSpacing) {
    Vec2 extent{0};
    for (const Line& line : lines) {
        extent.x = std::max(extent.x, line.width);
        extent.y += line.size * (&line == &lines.front() ? 1 : lineSpacing);
    }
    return extent;
}

void Place(TextLayout& layout, const std::vector<Line>& lines, const TextStyle& style, Vec2 box) {
    const float scale = layout.size / style.size;
    const float baselineRise = (1 - Typeface::Shared().CapHeight()) / 2;
    // Starts at the top of the text and moves down line by line. Centred in a box 100 high, two
    // lines of 30 and 34.5 start at 82.25 and have their bottoms at 52.25 and 17.75.
    float bottom = layout.extent.y + (box.y - layout.extent.y) * style.align.y;
    for (const Line& line : lines) {
        bottom -= line.size * scale * (&line == &lines.front() ? 1 : style.lineSpacing);
        Vec2 pen{(box.x - line.width * scale) * style.align.x,
                 bottom + baselineRise * line.size * scale};
        for (const Character& character : line.characters) {
            if (character.glyph->width > 0) {
                layout.glyphs.push_back(
                    {character.glyph, pen, character.size * scale, character.color});
            }
            pen.x += character.Advance() * scale;
        }
    }
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 box) {
    TextLayout layout;
    layout.size = style.size;
    // Written this way round, the test turns away a NaN size as well.
    if (text.empty() || !(style.size > 0)) return layout;

    const std::vector<Character> characters = Parse(text, style.size);
    const float smallest = std::max(style.minSize, 1.f);
    // At `smallest` the text is placed even if it sticks out. A minSize above the style's size
    // enlarges nothing, since the first round is then the last.
    for (;; layout.size = std::max(layout.size * kShrinkStep, smallest)) {
        const float scale = layout.size / style.size;
        // Dividing the limit by the scale lets it be compared with unscaled widths. Smaller text
        // gets more characters on a line, so the lines are broken anew each round. Half the
        // tolerance is held back for rounding in the check below.
        const auto lines =
            BreakLines(characters, style.wrap ? (box.x + kTolerance / 2) / scale : HUGE_VALF);
        layout.extent = Extent(lines, style.lineSpacing) * scale;
        layout.fits =
            layout.extent.x <= box.x + kTolerance && layout.extent.y <= box.y + kTolerance;
        if (layout.fits || layout.size <= smallest) {
            Place(layout, lines, style, box);
            return layout;
        }
    }
}

}  // namespace ham
