/*
 * Builds tweens that start from the element's current colour or alpha and write each step back
 * through its setter, bound to the node's Life.
 */
#include "engine/ui/Graphic.h"

namespace ham {

Tween Graphic::TintTo(Color color, float seconds) {
    return Tween::To(
        GetNode()->Life(), color, seconds, [this] { return GetColor(); },
        [this](Color value) { SetColor(value); });
}

Tween Graphic::FadeTo(float alpha, float seconds) {
    return Tween::To(
        GetNode()->Life(), alpha, seconds, [this] { return Alpha(); },
        [this](float value) { SetAlpha(value); });
}

}  // namespace ham
