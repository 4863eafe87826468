#pragma once

#include "engine/scene/Component.h"

namespace ham {

/// Keeps its node turned like the camera, so that what is drawn in its x-y plane faces the player.
class LookCamera : public Component {
private:
    void OnLateUpdate() override;
};

}  // namespace ham
