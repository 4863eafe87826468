#pragma once

#include <string>

#include "engine/core/Text.h"

namespace ham::Util {

/// `base` as it stands, then "_" and the text of each part; an enum goes by its name.
template <class... Parts>
std::string GetSaveKey(std::string base, const Parts&... parts) {
    ((base += '_', base += ToText(parts)), ...);
    return base;
}

}  // namespace ham::Util
