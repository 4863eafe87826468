/*
 * Shows the current world's order and lets the player accept, reroll, collect, extend or dismiss
 * it. OnPreOpen picks the order once, and the handlers then work on that pointer. Refresh redraws
 * everything from the order's state at each new offer and each second, and LayOut chooses the
 * parts that fit the state. Button handlers therefore change the order and leave the redrawing to
 * its messages, or close the window.
 */
#include "progression/orders/OrderWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/CurrencyMgr.h"
#include "monetisation/ads/AdType.h"
#include "progression/orders/OrderMgr.h"
#include "progression/orders/OrderProgress.h"
#include "progression/tutorial/TutorialMgr.h"

namespace ham {
namespace {

constexpr auto kAcceptButton = "Root/bg/Accept/Btn_Accept";
constexpr auto kRerollButton = "Root/bg/Accept/Btn_Refresh";
constexpr auto kRewardButton = "Root/bg/DoOrder/Btn_Reward";
constexpr auto kAdButton = "Root/bg/DoOrder/layout/Btn_ads";
constexpr auto kDismissButton = "Root/bg/DoOrder/layout/Btn_Refresh";
constexpr auto kFinger = "Root/bg/Accept/Btn_Accept/Click";
constexpr auto kRewardText = "Root/bg/Order_info/Orderdetails/reward/Text";

constexpr Color kDisabledColor{0.79607844f, 0.79607844f, 0.79607844f};

}  // namespace

HAM_COMPONENT(OrderWindow);

void OrderWindow::InitCtrl() {
    // Kept because RefreshRerollButton overwrites the image's colour and needs this one to restore
    // it.
    m_rerollColor = Bind<Image>(kRerollButton)->GetColor();
    Bind<Label>("Root/bg/Accept/Btn_Refresh/Text")->SetText(ToText(OrderMgr::REFRESH_COST));
    Util::SetTextFormat(Bind<Label>("Root/bg/DoOrder/layout/Btn_ads/layout/Text"), "Add {0} minute",
                        OrderMgr::AD_REWARD_MIN);
}

void OrderWindow::OnPreOpen() {
    m_curOrderInfo = OrderMgr::Instance().CurOrderInfo();
    // Refresh and the button handlers use the order without a null check, so the window must not
    // stay open without one.
    if (!m_curOrderInfo) return CloseWindow();
    Bind(kFinger)->SetActive(TutorialMgr::Instance().baseTutorialState() ==
                             BaseTutorialState::AcceptOrder);
    m_offer.Open();
    Refresh();
}

void OrderWindow::InitMsg() {
    OnClick("Root/bg/Btn_closed", &OrderWindow::OnCloseClick);
    OnClick(kAcceptButton, &OrderWindow::OnAcceptClick);
    // RandomOrder sends RefreshOrder, which redraws the window with the new offer.
    OnClick(kRerollButton, [this] { m_curOrderInfo->DiamondRandom(); });
    OnClick(kRewardButton, &OrderWindow::OnRewardClick);
    OnClick(kAdButton, &OrderWindow::OnAdClick);
    OnClick(kDismissButton, &OrderWindow::OnDismissClick);
    Listen(SendType::RefreshOrder, &OrderWindow::Refresh);
    // Diamonds can change while the window is open, and with them whether a reroll can be paid.
    Listen(SendType::DiamondChange, &OrderWindow::RefreshRerollButton);
    Listen(SendType::RefreshSecondTime, &OrderWindow::Refresh);
}

void OrderWindow::Refresh() {
    const OrderInfo& order = *m_curOrderInfo;
    const bool isRunning = order.State() == OrderState::Doing;
    Bind<Label>("Root/bg/Order_info/Text_brick")->SetText(ToText(order.Target()));
    // The whole limit is shown until the order runs, then what is left of it. The refresh text
    // below takes the same countdown, which for an offer is the time until it is replaced.
    Bind<Label>("Root/bg/Order_info/Text_time")
        ->SetText(OrderTimeText(isRunning ? order.RemainTime() : order.TargetTime()));
    Bind<Label>("Root/bg/Accept/Text_refresh/Text")->SetText(OrderTimeText(order.RemainTime()));
    Bind<Label>(kRewardText)->SetText(ToText(order.TargetReward()));
    Bind<Label>("Root/bg/DoOrder/Btn_Reward/Text")->SetText(ToText(order.TargetReward()));
    ShowOrderProgress(order, Bind<Image>("Root/bg/Order_info/slider/imgFill"),
                      Bind<Label>("Root/bg/Order_info/slider/Text"));
    RefreshRerollButton();
    LayOut(order.State());
}

void OrderWindow::RefreshRerollButton() {
    const bool canPay = CurrencyMgr::Instance().Diamond() >= OrderMgr::REFRESH_COST;
    Bind<Button>(kRerollButton)->SetInteractable(canPay);
    Bind<Image>(kRerollButton)->SetColor(canPay ? m_rerollColor : kDisabledColor);
}

void OrderWindow::LayOut(OrderState state) {
    using enum OrderState;
    Bind("Root/bg/Content/1/Text")->SetActive(state != Idle);
    Bind("Root/bg/Accept")->SetActive(state == Idle);
    // A running order offers only the ad, a late one the ad or dismissal, and a delivered one only
    // its reward.
    Bind(kAdButton)->SetActive(state == Doing || state == OutTime);
    Bind(kRewardButton)->SetActive(state == Done);
    Bind(kDismissButton)->SetActive(state == OutTime);
    Bind("Root/bg/Scene/Delivered")->SetActive(state == Done);
    Bind("Root/bg/Scene/Late")->SetActive(state == OutTime);
}

void OrderWindow::OnAcceptClick() {
    Bind(kFinger)->SetActive(false);
    TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::AcceptOrder);
    m_curOrderInfo->AcceptOrder();
    CloseWindow();
}

// Here and in dismissing, the window closes first, so as not to flash the next offer as it goes.
void OrderWindow::OnRewardClick() {
    const Vec3 from = Bind(kRewardText)->Position();
    // Position and amount are taken first: GetReward draws the next offer, after which
    // TargetReward would give that offer's diamonds.
    const int reward = m_curOrderInfo->TargetReward();
    CloseWindow();
    m_curOrderInfo->GetReward();
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Diamond, from, reward);
}

void OrderWindow::OnAdClick() {
    // The order is captured by its pointer at the press, so the minutes go to the one the ad was
    // watched for, even if m_curOrderInfo has changed by then. If it was delivered meanwhile,
    // AddMinute does nothing.
    m_offer.Watch(AdType::CompleteOrder, [this, order = m_curOrderInfo] {
        order->AddMinute();
        CloseWindow();
    });
}

void OrderWindow::OnDismissClick() {
    m_offer.Settle([this] {
        CloseWindow();
        // Dismissing costs no diamonds, unlike a reroll, and does not count as a completed order.
        m_curOrderInfo->RandomOrder();
        Send::SendMsg(SendType::OrderCancel);
    });
}

}  // namespace ham
