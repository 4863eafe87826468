#pragma once

#include <string>

#include "monetisation/boosts/ADUpType.h"

namespace ham {

class Image;

/// Shows what an offer speeds up, as it looks in the current world.
void SetADUpIcon(Image* image, ADUpType type);

/// Marks the words of an offer's description that matter most.
std::string Highlighted(const std::string& text);

}  // namespace ham
