/*
 * Offers a small reward and then shows an interstitial. A click and the end of the countdown both
 * lead to OnCloseClick, and the payment goes through m_offer. Pay credits the reward and closes
 * the window before the ad, and the coins fly once the ad calls back.
 */
#include "monetisation/ads/InterADWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/Send.h"
#include "framework/core/ToolMgr.h"
#include "monetisation/ads/MyAdManager.h"
#include "world/machine/MachineMgr.h"

namespace ham {
namespace {

/// Seconds of income.
constexpr float kCashRewardTime = 30;
constexpr int kDiamondReward = 1;
constexpr float kCountdownTime = 3;
// Only for show; the sum paid is m_cashReward.
constexpr int kFlyingCoins = 10;

}  // namespace

HAM_COMPONENT(InterADWindow);

void InterADWindow::InitCtrl() {
    m_imgFill = Bind<Image>("Root/bg/Btn_ADS/imgFill");
    m_txtMoney = Bind<Label>("Root/bg/Money");
    m_txtDiamond = Bind<Label>("Root/bg/Diamond");
}

void InterADWindow::OnPreOpen() {
    m_offer.Open();
    // Fixed on opening, so that Pay gives what the label promised even if income changes: 200 a
    // second make 6000.
    m_cashReward = MachineMgr::Instance().GetSecondIncome() * kCashRewardTime;
    m_txtMoney->SetText("+" + ToolMgr::ACNum(m_cashReward));
    m_txtDiamond->SetText("+" + ToText(kDiamondReward));
    m_imgFill->SetFillAmount(0);
}

void InterADWindow::InitMsg() {
    OnClick("Root/bg/Btn_ADS", &InterADWindow::OnCloseClick);
    m_imgFill->FillTo(1, kCountdownTime).Linear().In(Work()).OnComplete([this] { OnCloseClick(); });
}

void InterADWindow::OnCloseClick() {
    m_offer.Settle([this] { Pay(); });
}

void InterADWindow::Pay() {
    {
        // The block ends the batch before the window closes and the ad starts.
        const Send::Batch batch;
        CurrencyMgr::Instance().AddCoin(m_cashReward);
        CurrencyMgr::Instance().AddDiamond(kDiamondReward);
    }
    CloseWindow();
    MyAdManager::Instance().ShowInterstitialAD([this] { OnInterClose(); });
}

void InterADWindow::OnInterClose() {
    // Reads both labels after CloseWindow, so their nodes must outlast the closing.
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, m_txtMoney->GetNode()->Position(),
                  kFlyingCoins);
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Diamond, m_txtDiamond->GetNode()->Position(),
                  kDiamondReward);
}

}  // namespace ham
