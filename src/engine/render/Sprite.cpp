/*
 * Reads the few facts the engine needs from the root element of an SVG text, by plain searching
 * instead of XML parsing. FromSvg finds the root element, takes its numbers and then stores the
 * text itself.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <charconv>
#include <functional>
#include <string_view>

namespace ham {
namespace {

std::string_view RootElement(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos) return {};
    // With no closing bracket the view runs to the end of the text. It points into `svg` and owns
    // nothing.
    return svg.substr(start, svg.find('>', start) - start);
}

/// Up to four numbers of an attribute; 0 for those that are missing.
std::array<float, 4> Numbers(std::string_view element, const std::string& attribute) {
    std::array<float, 4> numbers{};
    const std::string opening = attribute + "=\"";
    std::size_t at = element.find(opening);
    while (at != element.npos && element[at - 1] > ' ') at = element.find(opening, at + 1);
    // Only a match after a space or line break counts, so "width" is not found within
    // "stroke-width".
    if (at == element.npos) return numbers;

    const char* next = element.data() + at + opening.size();
    const char* end = element.data() + element.size();
    for (float& number : numbers) {
        while (next != end && *next == ' ') ++next;
        // A failed read leaves the number at 0 and does not move on, so the rest stay 0 too:
        // "12px" gives 12, 0, 0, 0.
        next = std::from_chars(next, end, number).ptr;
    }
    return numbers;
}

}  // namespace

std::optional<Sprite> Sprite::FromSvg(std::string name, std::string svg) {
    const std::string_view root = RootElement(svg);
    Sprite sprite;
    sprite.m_size = {Numbers(root, "width")[0], Numbers(root, "height")[0]};
    // Written as a negation so that a NaN size is refused as well.
    if (!(sprite.m_size.x > 0 && sprite.m_size.y > 0)) return std::nullopt;

    const auto [left, top, right, bottom] = Numbers(root, "data-slice");
    sprite.m_border = {left, top, right, bottom};
    if (const float detail = Numbers(root, "data-detail")[0]; detail > 0) sprite.m_detail = detail;
    sprite.m_id = std::hash<std::string>{}(svg);
    sprite.m_name = std::move(name);
    // The text moves last, because `root` looks into it and the hash reads it.
    sprite.m_svg = std::move(svg);
    return sprite;
}

}  // namespace ham
