/*
 * Shows the offers, the aircraft button, the total speed-up's clock and the interstitial warning,
 * and slides them in and out together. The constructor ties each button and its badge to an
 * ADUpInfo, so ADUpMgr::Init must have run by then. OnOpen first draws the present state and then
 * listens for messages. Update handles what changes without one, such as fills and clocks.
 */
#include "monetisation/boosts/ADUpPanel.h"

#include "engine/core/Clock.h"
#include "engine/motion/Tween.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "monetisation/boosts/FlyRewardWindow.h"

namespace ham {
namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kHiddenShift = 200;
constexpr float kInterADX = -75;

Tween SlideTo(Rect* rect, float x, float seconds) {
    return rect->MoveTo({x, rect->AnchoredPosition().y}, seconds);
}

}  // namespace

ADUpPanel::ADUpPanel(Node* node, Binder* holder) : View(node, holder) {
    for (const ADUpType type : kADUpTypes) {
        // An offer's badge has the button's path with "Time" added, as in "Content/TruckUp" and
        // "Content/TruckUpTime".
        const std::string path = "Content/" + ToText(type);
        m_offerViews.emplace_back(Bind<Button>(path)->GetNode(), Bind(path + "Time"),
                                  ADUpMgr::Instance().GetInfo(type));
    }
}

void ADUpPanel::OnOpen() {
    // Whatever was announced while the bar was closed has to be caught up with.
    ChangeIcons();
    for (ADUpView& view : m_offerViews) view.Refresh();
    m_btnAircraft->GetNode()->SetActive(ADUpMgr::Instance().ShowFly());
    // If a countdown is running, its next message brings the warning back.
    m_interAD->GetNode()->SetActive(false);
    RefreshTotalUpTime();
    Slide(true, 0);

    OnClick(m_btnAircraft, [] { FlyRewardWindow::Instance().OpenWindow(); });
    Listen(SendType::ADUpStateChange, [this](const Payload& type) {
        m_offerViews[static_cast<size_t>(type.Get<ADUpType>(0))].Refresh();
    });
    Listen(SendType::WorldChange, &ADUpPanel::ChangeIcons);
    Listen(SendType::TotalSpeedUp, &ADUpPanel::RefreshTotalUpTime);
    Listen(SendType::ShowAircraftBtn, [this] { m_btnAircraft->GetNode()->SetActive(true); });
    Listen(SendType::HideAircraft, [this] { m_btnAircraft->GetNode()->SetActive(false); });
    Listen(SendType::ShowADUpPanel,
           [this](const Payload& show) { Slide(show.Get<bool>(0), kSlideTime); });
    Listen(SendType::InterADTimeCount,
           [this](const Payload& fill) { ShowInterTime(fill.Get<float>(0)); });
    Listen(SendType::HideInterADTime, [this] { m_interAD->GetNode()->SetActive(false); });
}

void ADUpPanel::Update() {
    for (ADUpView& view : m_offerViews) view.Update();
    // The clock needs no polling while hidden, since the TotalSpeedUp message is what shows it.
    if (m_totalUpTr->IsActive()) RefreshTotalUpTime();
}

void ADUpPanel::RefreshTotalUpTime() {
    const ADUpMgr& offers = ADUpMgr::Instance();
    m_totalUpTr->SetActive(offers.InTotalSpeedUp());
    m_txtTotalUpTime->SetText(SpanText(offers.GetTotalSpeedUpTimeSpan(), "mm:ss"));
}

void ADUpPanel::ChangeIcons() {
    for (ADUpView& view : m_offerViews) view.ChangeIcon();
}

void ADUpPanel::RefreshViewEffect() {
    for (ADUpView& view : m_offerViews) view.RefreshEffect();
    Bind("Aircraft/Star")->SetActive(ADUpView::IsUncovered());
}

void ADUpPanel::Slide(bool show, float seconds) {
    // A repeated request for the same side ends here and leaves a running slide alone.
    if (std::exchange(m_isShow, show) == show) return;
    // Stops a slide that is under way, which would otherwise pull against the new one. The targets
    // are fixed positions, 0 or 200 for the panel and -75 or 125 for the warning, so a broken-off
    // slide does not shift where the next one ends.
    m_sliding.Cancel();
    const float shift = show ? 0 : kHiddenShift;
    SlideTo(GetNode()->Get<Rect>(), shift, seconds).In(m_sliding);
    SlideTo(m_interAD, kInterADX + shift, seconds).In(m_sliding);
}

void ADUpPanel::ShowInterTime(float fill) {
    // The timer's last message carries a fill of 1 or more, which takes the warning away as the
    // interstitial's window opens.
    m_interAD->GetNode()->SetActive(fill < 1);
    m_imgInterADFill->SetFillAmount(fill);
}

}  // namespace ham
