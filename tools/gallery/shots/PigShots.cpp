/*
 * Photographs the trotting pig model, then reuses the same close-up, turned to another angle, for
 * five frames of 320 by 320.
 */
#include "gallery/CloseUp.h"
#include "gallery/Gallery.h"

namespace ham {

HAM_SHOT(Pig) {
    CloseUp pig{.path = "Models/Pig",
                .yaw = -140,
                .pitch = 22,
                .zoom = 0.85f,
                .state = "trot",
                .set = {"walk"}};
    pig.Shoot(gallery);

    pig.name = "PigTrot";
    pig.yaw = -105;
    pig.size = {320, 320};
    pig.frames = 5;
    pig.Shoot(gallery);
}

}  // namespace ham
