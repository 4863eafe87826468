#pragma once

#include "engine/ui/UiElement.h"

namespace ham {

/// Makes its node a panel of its own to the hit test, which reports only the topmost element of
/// each panel. While it is disabled the pointer passes through the panel.
class Raycaster : public Component {
public:
    static constexpr uint8_t kFamily = kRaycasterFamily;

    Raycaster() { JoinFamily(kFamily); }
};

}  // namespace ham
