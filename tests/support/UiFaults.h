#pragma once

#include <string>
#include <vector>

namespace ham {

class Node;

/// What would trouble a player in the shown part of a window, one line for each fault: text that
/// does not fit, is under 20 units or runs into other text, buttons under 72 units, and either of
/// them off the screen. Let the window's opening animation end first.
std::vector<std::string> FindUiFaults(Node* window);

}  // namespace ham
