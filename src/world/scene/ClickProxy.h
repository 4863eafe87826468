#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace ham {

/// Turns presses on its node's collider into taps. A press that travels is the start of a pan, and
/// one that begins over the interface never gets here.
class ClickProxy : public Component {
public:
    Signal<> OnMouseUpAsButtonEvent;
    Signal<> OnMouseDownAsButtonEvent;

private:
    void OnPress() override;
    void OnRelease() override;

    Vec2 m_clickPos{0};
};

}  // namespace ham
