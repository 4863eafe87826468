#pragma once

#include <array>

#include "engine/core/Signal.h"
#include "engine/ui/UiElement.h"

namespace ham {

/// Reports what the pointer does on its node's rectangle and on all that is drawn below it.
class PointerTrigger : public UiElement {
public:
    Signal<>& On(PointerEvent event) { return m_signals[static_cast<size_t>(event)]; }

private:
    bool Catches(Vec2 point, const Box& box) const override { return box.Contains(point); }
    bool TakesPresses() const override { return true; }
    void OnPointer(PointerEvent event) override { On(event).Emit(); }

    std::array<Signal<>, static_cast<size_t>(PointerEvent::Enter) + 1> m_signals;
};

}  // namespace ham
