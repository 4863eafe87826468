/*
 * Registers one root per App and finds its four layer panels, under which SortWindow then places
 * windows.
 */
#include "framework/ui/UIRootTwoD.h"

#include "engine/core/App.h"
#include "framework/core/Util.h"

namespace ham {
namespace {

Handle<UIRootTwoD>& Current() {
    return App::Current().Get<Handle<UIRootTwoD>>();
}

}  // namespace

HAM_COMPONENT(UIRootTwoD);

UIRootTwoD* UIRootTwoD::Instance() {
    return Current();
}

void UIRootTwoD::SortWindow(Node* window, WindowType type) const {
    window->SetParent(Panel(type), Keep::Local);
}

void UIRootTwoD::OnCreate() {
    // A second root destroys its own node and leaves the first one registered.
    if (Current()) {
        GetNode()->Destroy();
        return Log::Info(" UIRoot2D Already Awaked !!! ");
    }
    Current() = this;
    for (size_t layer = 0; layer < m_panels.size(); ++layer) {
        // The child's name is the enumerator's text plus "Panel", so the two must change together.
        const std::string name = ToText(static_cast<WindowType>(layer)) + "Panel";
        m_panels[layer] = Util::GetChildControl(GetNode(), name);
    }
}

}  // namespace ham
