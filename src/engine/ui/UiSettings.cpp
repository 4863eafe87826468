/*
 * Reads template values that may be left out or given in short form, and turns them into boxes,
 * margins, colours and sprites. Anchors and margins share ReadFour, and ReadAlignment is built on
 * ReadAnchors. A missing value gives the fallback, zero margins or null, while an anchor or sprite
 * name that is not found ends in Value::Fail.
 */
#include "engine/ui/UiSettings.h"

#include "engine/render/SpriteLibrary.h"

namespace ham {
namespace {

struct NamedAnchors {
    std::string_view name;
    Vec4 corners;
};

constexpr NamedAnchors kNamedAnchors[]{
    {"center", {0.5, 0.5, 0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}},     {"bottom", {0.5, 0, 0.5, 0}},
    {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},   {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
    {"fill", {0, 0, 1, 1}},           {"fill-x", {0, 0.5, 1, 0.5}},  {"fill-y", {0.5, 0, 0.5, 1}},
    {"fill-top", {0, 1, 1, 1}},       {"fill-bottom", {0, 0, 1, 0}}, {"fill-left", {0, 0, 0, 1}},
    {"fill-right", {1, 0, 1, 1}},
};

/// One number or two are repeated to make four.
Vec4 ReadFour(const Value& value) {
    if (!value.IsList() || value.Items().size() != 2) return value.As<Vec4>();
    // [10, 5] becomes (10, 5, 10, 5): as margins, 10 at the left and right, 5 at the top and
    // bottom.
    const auto pair = value.As<Vec2>();
    return {pair, pair};
}

Vec4 FindAnchors(const Value& name) {
    for (const NamedAnchors& named : kNamedAnchors) {
        if (named.name == name.Text()) return named.corners;
    }
    name.Fail("'" + name.Text() + "' is no place in a rectangle");
}

}  // namespace

Box ReadAnchors(const Value& value, Box fallback) {
    if (!value) return fallback;
    const Vec4 corners = value.IsList() ? ReadFour(value) : FindAnchors(value);
    return {{corners.x, corners.y}, {corners.z, corners.w}};
}

Vec2 ReadAlignment(const Value& value, Vec2 fallback) {
    // The fallback serves as both corners, so its centre is itself; "fill-left" gives (0, 0.5).
    return ReadAnchors(value, {fallback, fallback}).Center();
}

Margins ReadMargins(const Value& value) {
    const Vec4 sides = value ? ReadFour(value) : Vec4(0);
    return {sides.x, sides.y, sides.z, sides.w};
}

std::optional<Color> ReadOptionalColor(const Value& value, std::optional<Color> fallback) {
    // Missing means the fallback, but "none" means no colour even when there is a fallback.
    if (!value) return fallback;
    if (value.IsScalar() && value.Text() == "none") return std::nullopt;
    return value.As<Color>();
}

const Sprite* ReadSprite(const Value& name) {
    if (!name) return nullptr;
    const bool hasPack = name.Text().find('/') != std::string::npos;
    // "coin" becomes "Atlas/UI/coin", and "shop/coin" becomes "Atlas/shop/coin".
    const std::string path = (hasPack ? "Atlas/" : "Atlas/UI/") + name.Text();
    const Sprite* sprite = SpriteLibrary::Instance().Find(path);
    if (!sprite) name.Fail("there is no sprite " + path);
    return sprite;
}

}  // namespace ham
