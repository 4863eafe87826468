#pragma once

#include <array>

#include "framework/ui/WindowInfo.h"

namespace ham {

/// Holds the panel of each window layer. The start scene has one.
class UIRootTwoD : public Component {
public:
    /// Null in a scene without one.
    static UIRootTwoD* Instance();

    Node* Panel(WindowType type) const { return m_panels[static_cast<size_t>(type)]; }

    void SortWindow(Node* window, WindowType type) const;

private:
    void OnCreate() override;

    std::array<Node*, 4> m_panels{};
};

}  // namespace ham
