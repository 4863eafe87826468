#pragma once

#include <optional>

#include "engine/render/Surface.h"

namespace ham {

class Value;

/// The surface that one entry of a list of shapes describes, before it is placed. None when the
/// entry names no kind of shape, as a group does not.
std::optional<Surface> ReadShape(const Value& entry);

}  // namespace ham
