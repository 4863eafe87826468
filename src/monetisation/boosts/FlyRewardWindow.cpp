/*
 * Presents the fly reward and passes the player's answer to ADUpMgr: true after an ad, false on
 * closing. The amount is written first, then the window opens and its panel grows to full size.
 * Both answers end by closing the window.
 */
#include "monetisation/boosts/FlyRewardWindow.h"

#include "engine/ui/Label.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/ToolMgr.h"
#include "framework/data/RefLanguage.h"
#include "monetisation/ads/AdType.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "monetisation/boosts/OfferLook.h"

namespace ham {
namespace {

constexpr float kPopTime = 0.3f;
// The same number goes out whatever the size of the reward.
constexpr int kFlyingCoins = 20;

}  // namespace

HAM_COMPONENT(FlyRewardWindow);

void FlyRewardWindow::OpenWindow() {
    // The labels are written before the window opens, so InitCtrl must have bound them by then.
    m_txtCount->SetText(ToolMgr::ACNum(ADUpMgr::Instance().CountFlyReward()));
    Util::SetTextFormat(m_txtDesc, "Get an extra {0} income",
                        Highlighted(RefLanguage::GetValue("Free")));
    WindowMgr::OpenWindow<FlyRewardWindow>();
}

void FlyRewardWindow::InitCtrl() {
    m_bg = Bind("Root/bg");
    m_txtDesc = Bind<Label>("Root/bg/txtDesc");
    m_txtCount = Bind<Label>("Root/bg/txtCount");
}

void FlyRewardWindow::OnPreOpen() {
    m_offer.Open();
    // OnOpen grows the panel from here. Without the reset, a second opening would start at full
    // size and show no growth.
    m_bg->SetLocalScale(Vec3{0});
}

void FlyRewardWindow::InitMsg() {
    OnClick("Root/bg/Btn_closed", &FlyRewardWindow::OnCloseClick);
    OnClick("Root/bg/Btn_ADS", [this] { m_offer.Watch(AdType::FlyCoin, [this] { SuccessAD(); }); });
}

void FlyRewardWindow::OnOpen() {
    Tween::Scale(m_bg, Vec3{1}, kPopTime).In(Work());
}

void FlyRewardWindow::OnCloseClick() {
    m_offer.Settle([this] {
        ADUpMgr::Instance().CollectFlyReward(false);
        CloseWindow();
    });
}

void FlyRewardWindow::SuccessAD() {
    ADUpMgr::Instance().CollectFlyReward(true);
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, GetNode()->Position(), kFlyingCoins);
    CloseWindow();
}

}  // namespace ham
