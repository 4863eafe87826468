/*
 * Maps a share of time to a share of motion, with every curve running from 0 to 1.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace ham {

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        // Dips below 0 first: at 0.5 it gives -0.0875, and OutBack, its mirror image, 1.0875.
        case Ease::InBack: return t * t * (t + kOvershoot * (t - 1));
        case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t);
    }
    return t;
}

}  // namespace ham
