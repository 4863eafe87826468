#include "world/hud/TopPanel.h"

#include "framework/ui/SettingWindow.h"
#include "world/scene/WorldWindow.h"

namespace ham {

TopPanel::TopPanel(Node* itemGO, Binder* window)
    : View(itemGO, window),
      m_imgOutline(Bind("imgOutline")),
      m_topDataPanel(Bind("TopPanel"), this) {}

void TopPanel::OnPreOpen() {
    m_topDataPanel.OnOpen();
    OnClick("Btn_map", &TopPanel::OnWorldClick);
}

void TopPanel::OnWorldClick() {
    WindowMgr::OpenWindow<WorldWindow>();
}

void TopPanel::OnSettingClick() {
    WindowMgr::OpenWindow<SettingWindow>();
}

}  // namespace ham
