/*
 * Shows the double income time and the row of counted ads, and plays an ad that adds to both. The
 * time is redrawn on opening, on every second's message and after an ad, the pips only on opening
 * and after an ad. SuccessAD changes the numbers in DoubleRVMgr first and then redraws from them.
 */
#include "monetisation/boosts/DoubleRVWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/CurrencyMgr.h"
#include "monetisation/ads/MyAdManager.h"
#include "monetisation/boosts/DoubleRVMgr.h"

namespace ham {

HAM_COMPONENT(DoubleRVWindow);

void DoubleRVWindow::InitCtrl() {
    m_imgFill = Bind<Image>("Root/bg/Double/Outline/imgFill");
    m_txtTime = Bind<Label>("Root/bg/Double/Outline/Text");
    m_txtDiamond = Bind<Label>("Root/bg/Diamond/Outline/Text");
    m_pips = Bind("Root/bg/Diamond/content");
    Util::SetTextFormat(Bind<Label>("Root/bg/Double/txtDesc"), "Get {0}min of double income",
                        DoubleRVMgr::PerAddTime / 60);
    m_txtDiamond->SetText(ToText(DoubleRVMgr::RewardCount));
}

void DoubleRVWindow::OnPreOpen() {
    RefreshTime();
    RefreshCount();
}

void DoubleRVWindow::InitMsg() {
    OnClick("Root/bg/Btn_closed", &DoubleRVWindow::OnCloseClick);
    OnClick("Root/bg/Btn_ADS", [this] {
        MyAdManager::Instance().ShowRewardAD(AdType::DoubleRV, [this] { SuccessAD(); });
    });
    Listen(SendType::RefreshSecondTime, &DoubleRVWindow::RefreshTime);
}

void DoubleRVWindow::RefreshTime() {
    m_txtTime->SetText(DoubleRVMgr::Instance().TimeLeftText());
    m_imgFill->SetFillAmount(DoubleRVMgr::Instance().GetTimeProgress());
}

void DoubleRVWindow::RefreshCount() {
    for (const Node* pip : m_pips->Children()) {
        // With a count of 2 the pips at places 0 and 1 are lit and the others dark. A count of 0
        // darkens the whole row, which is how it looks once the diamonds are paid.
        const bool isLit = pip->SiblingIndex() < DoubleRVMgr::Instance().DoubleRvCount();
        if (Node* mark = pip->Child(0)) mark->SetActive(isLit);
    }
}

void DoubleRVWindow::SuccessAD() {
    DoubleRVMgr::Instance().AddTime();
    RefreshTime();
    if (DoubleRVMgr::Instance().GetReward()) {
        // GetReward has already credited the diamonds by the time this message goes out.
        Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Diamond,
                      m_txtDiamond->GetNode()->Position(), DoubleRVMgr::RewardCount);
    }
    RefreshCount();
}

}  // namespace ham
