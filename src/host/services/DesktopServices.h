#pragma once

#include <memory>

namespace ham {

struct Services;

/// Real sound and a real crash catcher, and stand-ins for all that only a phone has. None of them
/// touches the network.
std::shared_ptr<Services> MakeDesktopServices();

}  // namespace ham
