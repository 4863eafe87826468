#pragma once

#include <optional>
#include <string>

namespace ham {

/// The whole file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace ham
