#pragma once

#include <optional>

#include "engine/core/App.h"
#include "engine/ui/UiElement.h"

namespace ham {

class ScrollView;

/// Turns the pointer into presses, clicks and drags on the interface.
class UiEvents : public Singleton<UiEvents> {
public:
    /// As it was when this frame began, so that a tap which closes a window stays on the window.
    static bool IsPointerOverUi();
    /// The node whose button or trigger gets a press on `hit`; null when there is none.
    static Node* PressTarget(Node* hit);

    void Update();

private:
    void Hover(Node* hit);
    void Press(Node* hit, Vec2 pixel);
    void Hold(Vec2 pixel);
    void Release(Node* hit, bool cancelled);
    static void Send(const Node* target, PointerEvent event);

    /// None on a frame in which the pointer did nothing.
    std::optional<bool> m_overUi;
    Vec2 m_lastPixel{0};
    Vec2 m_pressPixel{0};
    Handle<Node> m_hovered;
    Handle<Node> m_pressed;
    Handle<ScrollView> m_scroller;
    bool m_dragging = false;
};

}  // namespace ham
