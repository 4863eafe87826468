#pragma once

#include <string_view>

namespace ham {

/// Tells the player why the game cannot run: on standard error, and in a message box, which waits
/// for a press, wherever there is a display to show one.
void ReportStartFailure(std::string_view why);

}  // namespace ham
