/*
 * Assembles the top of the main screen from three child panels and opens them together in
 * OnPreOpen(). Of these, only the offers panel is given the frame update.
 */
#include "world/hud/TopPanel.h"

#include "framework/ui/SettingWindow.h"
#include "monetisation/boosts/ADUpPanel.h"
#include "progression/missions/TopMissionPanel.h"
#include "progression/research/ResearchWindow.h"
#include "world/scene/WorldWindow.h"

namespace ham {

// The children receive this panel, not the window, as their binder.
TopPanel::TopPanel(Node* itemGO, Binder* window)
    : View(itemGO, window),
      m_topDataPanel(Bind("TopPanel"), this),
      m_adUpPanel(std::make_unique<ADUpPanel>(Bind("TopLayout/AD_Up"), this)),
      m_topMissionPanel(
          std::make_unique<TopMissionPanel>(Bind("TopLayout/Mission"), this, Bind("imgOutline"))) {}

// Defined here because the header only declares two of the panel types, and their unique_ptrs need
// the full types to delete them.
TopPanel::~TopPanel() = default;

void TopPanel::OnPreOpen() {
    m_adUpPanel->OnOpen();
    m_topDataPanel.OnOpen();
    m_topMissionPanel->OnOpen();
    OnClick("Btn_map", &TopPanel::OnWorldClick);
}

void TopPanel::Update() {
    m_adUpPanel->Update();
}

void TopPanel::OnWorldClick() {
    WindowMgr::OpenWindow<WorldWindow>();
}

void TopPanel::OnSettingClick() {
    WindowMgr::OpenWindow<SettingWindow>();
}

void TopPanel::OnResearchClick() {
    WindowMgr::OpenWindow<ResearchWindow>();
}

}  // namespace ham
