#pragma once

#include "framework/ui/View.h"

namespace ham {

class GuideWindow;
struct RefGuideDes;

/// The foreman and his speech bubble.
class GuideHintView : public View {
public:
    GuideHintView(Node* node, GuideWindow& window) : View(node), m_window(window) {}

    /// Pops up afresh. Without a record, he says the same again.
    void Show(const RefGuideDes* hint);
    /// With `click`, the window is told that the player has closed it.
    void Hide(bool click);
    bool IsShown() const { return GetNode()->IsActive(); }

private:
    GuideWindow& m_window;
};

}  // namespace ham
