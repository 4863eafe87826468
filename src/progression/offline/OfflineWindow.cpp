/*
 * Shows the coins that wait in OfflineMgr and pays them singly, or doubled for an ad. OpenWindow
 * writes the amount and the time away before it opens the window, so a further absence also
 * updates one that is already open. The OK and ad buttons and OnPreClose lead to Collect, which
 * closes the window; a repeated call pays nothing, because OfflineMgr zeroes the reward before it
 * adds the coins.
 */
#include "progression/offline/OfflineWindow.h"

#include "engine/core/Clock.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/ToolMgr.h"
#include "framework/data/RefLanguage.h"
#include "monetisation/ads/AdType.h"
#include "progression/offline/OfflineMgr.h"

namespace ham {
namespace {

constexpr int kAdMul = 2;
constexpr int kFlyingCoins = 10;
constexpr int kSecondsPerHour = 3600;
/// The hours that were paid, to the tenth.
constexpr auto kHoursPattern = "0.#";

constexpr auto kPaidInFullColor = "#00519A";
constexpr auto kCappedColor = "#9A0000";

/// The panel without its section for the offline manager, who is not on sale here.
constexpr Vec2 kShortPanelPos{0, -304.4322f};
constexpr Vec2 kShortPanelSize{630.37f, 567.0245f};

}  // namespace

HAM_COMPONENT(OfflineWindow);

void OfflineWindow::OpenWindow() {
    Bind<Label>("Root/bg/bg01/Gold/Gold/Text")
        ->SetText(ToolMgr::ACNum(OfflineMgr::Instance().Reward()));
    ShowTimeAway();
    WindowMgr::OpenWindow<OfflineWindow>();
}

void OfflineWindow::InitCtrl() {
    const std::string hours = ToText(OfflineMgr::kManagerMaxHours);
    // The hours go into a translated phrase of their own first, and the coloured result then fills
    // {0} of the sentence.
    Util::SetTextFormat(
        Bind<Label>("Root/bg/Manager/txtCount (3)"),
        "After going offline, let the factory continue to operate{0}",
        "\n<color=#0034FF>(" + RefLanguage::GetValueParam("{0} hours", {&hours, 1}) + ")</color>");

    Bind("Root/bg/Manager")->SetActive(false);
    Rect* panel = Bind<Rect>("Root/bg/Image");
    panel->SetAnchoredPosition(kShortPanelPos);
    panel->SetSize(kShortPanelSize);
}

void OfflineWindow::OnPreOpen() {
    m_offer.Open();
    const bool hasManager = OfflineMgr::Instance().OfflineManager();
    Bind("Root/bg/Manager/btnBuy")->SetActive(!hasManager);
    Bind("Root/bg/Manager/Activated")->SetActive(hasManager);
}

void OfflineWindow::InitMsg() {
    OnClick("Root/bg/bg01/Btn_OK", &OfflineWindow::OnOKClick);
    OnClick("Root/bg/Btn_closed", &OfflineWindow::OnOKClick);
    OnClick("Root/bg/bg01/Btn_ADS", &OfflineWindow::OnAdClick);
    OnClick("Root/bg/Manager/btnBuy", &OfflineWindow::OnBuyClick);
}

void OfflineWindow::OnPreClose() {
    OnOKClick();
}

void OfflineWindow::ShowTimeAway() {
    const OfflineMgr& offline = OfflineMgr::Instance();
    // Whole hours are counted apart from the minutes and seconds, so that they run on past a day:
    // 93784 seconds show as 26:03:04.
    const int64_t hours = offline.RealTime() / kSecondsPerHour;
    const std::string away =
        fmt::format("{:02}:{}", hours, SpanText(static_cast<double>(offline.RealTime()), "mm:ss"));

    Label* line = Bind<Label>("Root/bg/Time/Text");
    // Absences that were added up were each paid up to the cap.
    const int64_t paidTime = offline.PaidTime();
    // With a cap of 2 hours, absences of 5 and 1.5 hours are paid as 2 + 1.5 = 3.5 hours out of
    // 6.5, so the line turns to the capped colour and names 3.5 hours.
    const bool isCapped = paidTime < offline.RealTime();
    line->SetColor(ToolMgr::HexToColor(isCapped ? kCappedColor : kPaidInFullColor));
    if (isCapped) {
        const double paidHours = static_cast<double>(paidTime) / kSecondsPerHour;
        Util::SetTextFormat(line, "Offline: {0}, Only received {1} hours of income", away,
                            NumberText(paidHours, kHoursPattern));
    } else {
        Util::SetTextFormat(line, "Offline: {0}", away);
    }
}

void OfflineWindow::OnOKClick() {
    m_offer.Settle([this] { Collect(1); });
}

void OfflineWindow::OnAdClick() {
    m_offer.Watch(AdType::Offline, [this] { Collect(kAdMul); });
}

void OfflineWindow::OnBuyClick() {
    if (!OfflineMgr::Instance().OfflineManager()) OnOKClick();
}

void OfflineWindow::Collect(int mul) {
    // Coins fly only if something was paid, 10 for the plain reward and 20 for the doubled one;
    // the window closes either way.
    if (OfflineMgr::Instance().Collect(mul)) {
        Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, GetNode()->Position(),
                      mul * kFlyingCoins);
    }
    CloseWindow();
}

}  // namespace ham
