/*
 * Shows one node in detail and offers the actions that fit its state. OpenWindow() picks the node,
 * and the click handlers check queue and funds before calling it, because the node itself checks
 * neither. Claims come back as a ResearchUnlock message that redraws the window, while the
 * one-second message updates only the time. A finished node is claimed simply by being shown here,
 * either on opening or when its timer ends.
 */
#include "progression/research/ResearchUpgradeWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/ToolMgr.h"
#include "framework/data/ProgressionRecords.h"
#include "framework/ui/QJMsgTipWindow.h"
#include "monetisation/ads/MyAdManager.h"
#include "progression/research/ResearchGroup.h"

namespace ham {

HAM_COMPONENT(ResearchUpgradeWindow);

void ResearchUpgradeWindow::OpenWindow(ResearchInfo& info) {
    // Set before opening, because OnPreOpen() reads it and closes the window without a node.
    m_info = &info;
    WindowMgr::OpenWindow<ResearchUpgradeWindow>();
}

void ResearchUpgradeWindow::InitCtrl() {
    m_card.emplace(Bind("Root/bg/Up01"));
}

void ResearchUpgradeWindow::OnPreOpen() {
    if (!m_info) return CloseWindow();
    // Claimed before the first Refresh(), so the window opens straight in its finished look.
    if (m_info->State() == ResearchState::ResearchComplete) m_info->Unlock();
    Refresh();
}

void ResearchUpgradeWindow::InitMsg() {
    OnClick("Root/bg/Btn_closed", &ResearchUpgradeWindow::OnCloseClick);
    // This button only closes: by the time it shows, the node is already claimed.
    OnClick("Root/bg/Accept/Btn_finished", &ResearchUpgradeWindow::OnCloseClick);
    OnClick("Root/bg/Accept/Btn_Research", &ResearchUpgradeWindow::OnResearchClick);
    OnClick("Root/bg/Accept/Btn_FinishNow", &ResearchUpgradeWindow::OnFinishNowClick);
    OnClick("Root/bg/Accept/Btn_Reduce", &ResearchUpgradeWindow::OnReduceClick);
    Listen(SendType::ResearchComplete, &ResearchUpgradeWindow::OnResearchComplete);
    Listen(SendType::ResearchUnlock, &ResearchUpgradeWindow::Refresh);
    Listen(SendType::RefreshSecondTime, &ResearchUpgradeWindow::RefreshTime);
}

void ResearchUpgradeWindow::OnResearchClick() {
    // The queue also counts as full while a node of either tree has run its time but waits to be
    // claimed.
    if (m_info->AreaGroup().Group().CurResearch()) {
        QJMsgTipWindow::ShowTip("The research queue is full");
    } else if (CurrencyMgr::Instance().GetCoin() < m_info->GetResearchCost()) {
        QJMsgTipWindow::ShowTip("Not much cash");
    } else {
        m_info->StartResearch();
        // The window does not listen for the start message, so it redraws itself here.
        Refresh();
    }
}

void ResearchUpgradeWindow::OnFinishNowClick() {
    // The price uses the clock reading of the last RefreshTime(), so the check, the charge and the
    // label agree even if a second has passed since.
    if (CurrencyMgr::Instance().Diamond() < m_info->GetSkipCost()) {
        QJMsgTipWindow::ShowTip("Not much diamonds");
    } else {
        m_info->Skip();
    }
}

void ResearchUpgradeWindow::OnReduceClick() {
    // By the time of the reward the window may show another node, which has not earned the cut.
    MyAdManager::Instance().ShowRewardAD(AdType::ResearchReduceTime, [this, info = m_info] {
        // Asked again at reward time, as the node may have been claimed during the ad. A cut
        // larger than the time left is fine: with 100 seconds to go the remainder stops at 0, and
        // the next tick of the node's world completes it.
        if (info->IsStarted()) info->ReduceTime();
        RefreshTime();
    });
}

void ResearchUpgradeWindow::OnResearchComplete(const Payload& msg) {
    // Another node that finishes meanwhile is left waiting for its own claim. No redraw is needed
    // here, since Unlock() announces itself.
    if (msg.Get<int>(0) == m_info->Ref().Index && !m_info->IsUnlock()) m_info->Unlock();
}

void ResearchUpgradeWindow::Refresh() {
    const RefResearch& ref = m_info->Ref();
    m_card->Show(*m_info);
    Util::SetText(Bind<Label>("Root/bg/Content/bg/Text"), ref.Title);
    Util::SetTextFormat(Bind<Label>("Root/bg/Content/bg/txtDesc"), ref.Desc, ref.Profit);
    Bind<Label>("Root/bg/Accept/Btn_Research/txtCost")
        ->SetText(ToolMgr::ACNum(m_info->GetResearchCost()));

    const ResearchState state = m_info->State();
    Bind("Root/bg/Content/bg/Slider_bg/Text")->SetActive(!m_info->IsUnlock());
    Bind("Root/bg/Accept/Time")->SetActive(!m_info->IsUnlock());
    // The states split the buttons into four exclusive sets: the locked sign, the start button,
    // the two ways to shorten a started node, and the finished button.
    Bind("Root/bg/Accept/Locked")->SetActive(state == ResearchState::Lock);
    Bind("Root/bg/Accept/Btn_Research")->SetActive(state == ResearchState::CanUnlock);
    Bind("Root/bg/Accept/Btn_FinishNow")->SetActive(m_info->IsStarted());
    Bind("Root/bg/Accept/Btn_Reduce")->SetActive(m_info->IsStarted());
    Bind("Root/bg/Accept/Btn_finished")->SetActive(m_info->IsUnlock());
    RefreshTime();
}

void ResearchUpgradeWindow::RefreshTime() {
    // This must come first: for a started node it takes the clock reading from which GetSkipCost()
    // below works out the price. Before the start progress is 0, so the clock shows the full time.
    const float progress = m_info->GetTimeProgress();
    Bind<Image>("Root/bg/Content/bg/Slider_bg/Slider")->SetFillAmount(progress);
    Bind<Label>("Root/bg/Content/bg/Slider_bg/Text")->SetText(NumberText(progress, "0%"));
    Bind<Label>("Root/bg/Accept/Time/Text")
        ->SetText(ResearchCardView::TimeLeftText(*m_info, progress));
    Bind<Label>("Root/bg/Accept/Btn_FinishNow/txtCost")->SetText(ToText(m_info->GetSkipCost()));
}

}  // namespace ham
