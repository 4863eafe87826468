/*
 * Shows the calendar and signs the due day, with or without an ad. Both buttons lead through
 * m_offer to Sign, which calls SignMgr::TrySign; the SignDayChange message it sends brings Refresh
 * back to redraw the cards.
 */
#include "progression/daily/SignWindow.h"

#include "monetisation/ads/AdType.h"
#include "progression/daily/SignMgr.h"

namespace ham {
namespace {

/// Long enough to see the day being ticked off.
constexpr float kCloseDelay = 0.5f;

}  // namespace

HAM_COMPONENT(SignWindow);

void SignWindow::InitCtrl() {
    for (Node* day : Bind("Root/bg/Content/Day01_6")->Children()) m_days.emplace_back(day);
    // Added last, so that the cards stand in the same order as the infos that Refresh pairs with
    // them by index.
    m_days.emplace_back(Bind("Root/bg/Content/Day7"));
}

void SignWindow::OnPreOpen() {
    m_offer.Open();
    Refresh();
}

void SignWindow::InitMsg() {
    OnClick("Root/bg/Btn_closed", &SignWindow::OnCloseClick);
    OnClick("Root/bg/Btn_Sign", &SignWindow::OnSignClick);
    OnClick("Root/bg/Btn_ADS", &SignWindow::OnAdClick);
    Listen(SendType::SignDayChange, &SignWindow::Refresh);
}

void SignWindow::Refresh() {
    const std::span<const SignInfo> infos = SignMgr::Instance().SignInfoList();
    for (size_t i = 0; i < m_days.size(); ++i) {
        m_days[i].SetData(i < infos.size() ? &infos[i] : nullptr);
    }
}

void SignWindow::OnSignClick() {
    if (SignMgr::Instance().HasCanSign()) m_offer.Settle([this] { Sign(false); });
}

void SignWindow::OnAdClick() {
    if (SignMgr::Instance().HasCanSign()) m_offer.Watch(AdType::DoubleSign, [this] { Sign(true); });
}

void SignWindow::Sign(bool isAD) {
    SignMgr& calendar = SignMgr::Instance();
    // Asked again because the offer calls back later than the click, and the day may have been
    // signed since.
    if (!calendar.HasCanSign()) return;
    // Taken before TrySign raises the count: with two days signed this is day 3, the card at index
    // 2.
    const int day = calendar.SignDay() + 1;
    calendar.TrySign(day, isAD);
    const auto index = static_cast<size_t>(day - 1);
    // A card beyond the infos holds no day, and its effect would read a null pointer.
    if (index < std::min(m_days.size(), calendar.SignInfoList().size())) {
        m_days[index].PlayCollectEffect();
    }
    if (HasOpen()) After(Work(), kCloseDelay, [this] { CloseWindow(); });
}

}  // namespace ham
