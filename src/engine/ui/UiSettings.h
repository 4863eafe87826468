#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/render/UiPainter.h"
#include "engine/scene/Value.h"

// Kinds of template value that several interface components read.
namespace ham {

/// A name such as "top-left" or "fill", a point [x, y], or [min x, min y, max x, max y]; in
/// fractions of a rectangle.
Box ReadAnchors(const Value& value, Box fallback);
/// The same, for a single point.
Vec2 ReadAlignment(const Value& value, Vec2 fallback);
/// One number, [sides, top and bottom], or [left, top, right, bottom].
Margins ReadMargins(const Value& value);
/// "name" is in the pack "UI"; "pack/name" names its own.
const Sprite* ReadSprite(const Value& name);
/// A colour, or "none".
std::optional<Color> ReadOptionalColor(const Value& value, std::optional<Color> fallback);

}  // namespace ham
