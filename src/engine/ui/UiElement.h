#pragma once

#include "engine/render/UiPainter.h"
#include "engine/scene/Node.h"

namespace ham {

/// The interface's families of components, which its walks look for on every node.
enum UiFamily : uint8_t {
    kUiElementFamily = 1,
    kRectFamily = 2,
    kRaycasterFamily = 4,
    kCanvasFamily = 8,
    kWorldCanvasFamily = 16
};

/// The first component of the node that belongs to `T`'s family.
template <class T>
T* FindOn(const Node& node) {
    for (const auto& component : node.Components()) {
        if (component->Families() & T::kFamily) return static_cast<T*>(component.get());
    }
    return nullptr;
}

enum class PointerEvent { Down, Up, Click, Enter };

/// A component that takes part in drawing, laying out or hit-testing a canvas. Every `box` is its
/// node's rectangle, in the node's own space.
class UiElement : public Component {
public:
    static constexpr uint8_t kFamily = kUiElementFamily;

    UiElement() { JoinFamily(kFamily); }

    /// Calls `visit(element)` for each one on the node, enabled or not.
    template <class F>
    static void ForEachOn(const Node& node, F&& visit) {
        for (size_t i = 0; i < node.Components().size(); ++i) {
            Component* component = node.Components()[i].get();
            if (component->Families() & kFamily) visit(*static_cast<UiElement*>(component));
        }
    }

protected:
    /// Has Arrange called in this frame's layout step.
    void RequestLayout();

private:
    friend class Rect;
    friend class UiEvents;
    friend class UiSystem;

    /// Changes how the node and all below it appear. Called on disabled elements too.
    virtual void Restrict(UiPlacement& /*placement*/, const Box& /*box*/) const {}
    /// A passing movement that is drawn, but not hit-tested.
    virtual void Pose(UiPlacement& /*placement*/, const Box& /*box*/) const {}
    virtual void Paint(UiPainter& /*painter*/, const Box& /*box*/) {}

    virtual void Arrange() {}
    /// The rectangle of the node, or of one of its children, has a new size.
    virtual void OnResized() {}

    /// Whether the pointer, at this point of the node, stops here.
    virtual bool Catches(Vec2 /*point*/, const Box& /*box*/) const { return false; }
    /// Presses on the node and below it come here, and go no further up.
    virtual bool TakesPresses() const { return false; }
    virtual void OnPointer(PointerEvent /*event*/) {}

    bool m_awaitsLayout = false;
};

}  // namespace ham
