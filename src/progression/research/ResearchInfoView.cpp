/*
 * Draws one tree cell on top of the shared tile and opens the upgrade window when its picture is
 * clicked. Refresh() redraws everything after a change of state, while RefreshTime() touches only
 * the bar and clock and suits a frequent call. Both do nothing on a spare cell, so a row may call
 * them on all its cells.
 */
#include "progression/research/ResearchInfoView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/ToolMgr.h"
#include "progression/research/ResearchInfo.h"
#include "progression/research/ResearchUpgradeWindow.h"

namespace ham {
namespace {

constexpr auto kLockedColor = "#C64343";
constexpr auto kUnlockColor = "#52DA00";

}  // namespace

ResearchInfoView::ResearchInfoView(Node* node) : ResearchCardView(node) {
    OnClick("Icon", &ResearchInfoView::OnIconClick);
}

void ResearchInfoView::SetData(ResearchInfo& info) {
    m_info = &info;
    // The cell is painted before it is shown, so the previous node's picture does not appear.
    Refresh();
    Util::SetExtensionActive(GetNode(), true);
}

void ResearchInfoView::ClearData() {
    m_info = nullptr;
    GetNode()->SetActive(false);
}

void ResearchInfoView::Refresh() {
    if (!m_info) return;
    Show(*m_info);

    const bool isWaiting = !m_info->IsStarted() && !m_info->IsUnlock();
    Image* lock = Bind<Image>("lock");
    lock->GetNode()->SetActive(isWaiting);
    // The padlock also shows on a node that can be started; only its colour differs.
    lock->SetColor(
        ToolMgr::HexToColor(m_info->State() == ResearchState::Lock ? kLockedColor : kUnlockColor));

    Image* badge = Bind<Image>("Icon_tip");
    badge->GetNode()->SetActive(!isWaiting);
    Util::SetSprite(badge, m_info->IsUnlock() ? "Icon_Check" : "Icon_Tip");

    // A node that has run its time still counts as started, so its full bar stays until the claim.
    Bind("Slider")->SetActive(m_info->IsStarted());
    RefreshTime();
}

void ResearchInfoView::RefreshTime() {
    if (!m_info || !m_info->IsStarted()) return;
    const float progress = m_info->GetTimeProgress();
    Bind<Image>("Slider/Slider_bg/Slider")->SetFillAmount(progress);
    Bind<Label>("Slider/Time")->SetText(TimeLeftText(*m_info, progress));
}

void ResearchInfoView::OnIconClick() {
    if (m_info) ResearchUpgradeWindow::Instance().OpenWindow(*m_info);
}

}  // namespace ham
