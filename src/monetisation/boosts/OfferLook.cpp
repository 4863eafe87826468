/*
 * Picks an offer's sprite from the current world's set and wraps text in a green colour tag.
 */
#include "monetisation/boosts/OfferLook.h"

#include "framework/core/Util.h"
#include "world/scene/WorldMgr.h"

namespace ham {

void SetADUpIcon(Image* image, ADUpType type) {
    // Indexed by the value of ADUpType, so the order here must follow the enum's.
    constexpr std::array kSprites{"car04", "car03", "car01"};
    Util::SetSprite(image, kSprites[static_cast<size_t>(type)],
                    "UI/World_" + ToText(WorldMgr::Instance().CurWorldID()));
}

std::string Highlighted(const std::string& text) {
    return "<color=#06D900>" + text + "</color>";
}

}  // namespace ham
