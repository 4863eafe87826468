/*
 * Takes the interstitial, rewarded and banner ads through a cycle of load, show and load again. A
 * full-screen ad goes from Load through the Request routine, which waits for its format's timer,
 * to OnLoadAnswered, which fills the slot and connects the ad's signals; closing or failing to
 * show leads back to Load. OnUpdate drives the timers and counts the silence of a shown ad, so
 * neither moves before Init has finished. The banner keeps one view that is reused from load to
 * load.
 */
#include "SDKBundle/Internal/AdsHandler.h"

#include "SDKBundle/Internal/QJSDKTime.h"
#include "SDKBundle/Internal/SDKBundle.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"

namespace ham {
namespace {

/// An ad within this many minutes of play is also reported with the minute.
constexpr int kEarlyMinutes = 50;
constexpr float kDefaultBannerHeight = 50;
/// How long a shown ad may say nothing, in game time while the game is in front, before it is
/// given up. An ad that covers the game pauses it, takes its focus or stops its time, so the count
/// waits however long the ad is watched. But some services play their ads over a game that runs on
/// beneath them: one that has opened is waited for through the longest ad and its closing card.
constexpr float kUnopenedAdTime = 60;
constexpr float kOpenAdTime = 300;
constexpr const char* kSilentAdError = "No answer from the ad";

AdService& Ads() {
    return *Services::Current().ads;
}

AnalyticsService& Analytics() {
    return *Services::Current().analytics;
}

void TrackStepWith(std::string value, std::string extra) {
    SDKBundle::TrackCustomEvent(AdsHandler::AD_TOTAL_EVENT,
                                EventValues{std::move(value), std::move(extra)});
}

}  // namespace

void AdsHandler::TrackStep(std::string value) {
    SDKBundle::TrackCustomEvent(AD_TOTAL_EVENT, EventValues{std::move(value)});
}

std::string AdsHandler::Slot::StepName(std::string_view step) const {
    return fmt::format("ad_Total_{}_{}", name, step);
}

// The first full-screen loads start when the service has answered; a banner is loaded only once
// ShowBanner or LoadBenner asks for it. On the first run, listeners of OnADInitEvent still see
// IsInitSuccess as false, since the flag is set last.
void AdsHandler::Init() {
    Ads().Initialize([this] {
        Log::Info("【 MobileAds Initialize");
        LoadInterAD();
        LoadRewardAD();
    });

    m_reward.unitId = SDKBundle::GetRewardUnitID();
    m_inter.unitId = SDKBundle::GetInterUnitID();
    m_bannerId = SDKBundle::GetBannerUnitID();

    OnADInitEvent.Emit();
    Log::Info("【Ads Initialized】");
    m_isInitSuccess = true;
}

void AdsHandler::OnUpdate() {
    if (!m_isInitSuccess) return;
    for (WaitRequest& timer : m_waitRequestList) timer.Update(Time::Delta());

    // The request timers above run on regardless; only the silence of a shown ad stops counting
    // while the game is covered.
    if (!m_hasFocus || m_isPaused) return;
    for (Slot* slot : {&m_inter, &m_reward}) {
        if (slot->silence && (*slot->silence += Time::Delta()) >= slot->patience) GiveUp(*slot);
    }
}

void AdsHandler::OnAppEvent(AppEvent event) {
    if (event == AppEvent::FocusLost || event == AppEvent::FocusGained) {
        m_hasFocus = event == AppEvent::FocusGained;
    } else if (event == AppEvent::Pause || event == AppEvent::Resume) {
        m_isPaused = event == AppEvent::Pause;
    }
}

Routine AdsHandler::WaitForTurn(AdFormat format) {
    return Until([this, format] { return Timer(format).IsReadyRequest(); });
}

// Holds back the other two formats after a request, so that requests are spread out. A banner
// request delays the interstitial and rewarded timers and leaves its own alone.
void AdsHandler::AddRequestDelayTime(AdFormat requested) {
    for (WaitRequest& timer : m_waitRequestList) {
        if (&timer != &Timer(requested)) timer.AddDelayTime();
    }
}

// Both full-screen formats

void AdsHandler::Show(Slot& slot) {
    if (slot.CanShow()) {
        // The watch is set up before the ad's own Show, because a signal may fire inside that
        // call, and WatchSilence ignores an ad that isn't `shown` or has no silence running.
        // `shown` also keeps the ad alive when a reload clears `ad`.
        slot.shown = slot.ad;
        slot.silence = 0;
        slot.patience = kUnopenedAdTime;
        slot.ad->Show();
    } else {
        Load(slot);
    }
}

void AdsHandler::Load(Slot& slot) {
    // The flag stays up until OnLoadAnswered, so repeated calls, such as Show on an empty slot,
    // join the load under way instead of starting a second one.
    if (std::exchange(slot.loading, true)) return;
    StartRoutine(GetNode()->Life(), Request(&slot));
}

Routine AdsHandler::Request(Slot* slot) {
    co_await WaitForTurn(slot->format);
    slot->ad.reset();
    // std::ref keeps the slot from being copied: the answer must reach the member itself, whose
    // address tells the two formats apart.
    Ads().Load(slot->format, slot->unitId,
               std::bind_front(&AdsHandler::OnLoadAnswered, this, std::ref(*slot)));
    TrackStep(slot->StepName("Request"));
    AddRequestDelayTime(slot->format);
    Log::Write(LogLevel::Info, slot == &m_inter ? "【RequestInterAD" : "【RequestRewardAD】");
}

void AdsHandler::OnLoadAnswered(Slot& slot, std::shared_ptr<FullScreenAd> ad,
                                const std::string& error) {
    const bool isInter = &slot == &m_inter;
    // Cleared before the retry below, or Load would take this request for one still running and
    // return, and the format would not load again.
    slot.loading = false;
    if (!ad) {
        isInter ? HandleOnAdFailedToLoad(error) : HandleRewardedAdFailedToLoad(error);
        TrackStepWith(slot.StepName("LoadFailed"), error);
        // In this order, a failure's back-off delays the retry after the next one.
        Load(slot);
        Timer(slot.format).AddFailTime();
        return;
    }

    slot.ad = ad;
    Analytics().WatchRevenue(slot.unitId, *ad);
    isInter ? HandleOnAdLoaded() : HandleRewardedAdLoaded();
    TrackStep(slot.StepName("Loaded"));
    Timer(slot.format).RemoveFailTime();

    WatchSilence(slot, *ad);
    // The lambda is stored in the ad's own signal, so it holds a raw pointer; a shared one would
    // make the ad keep itself alive.
    ad->paid.Add(this, [event = isInter ? &OnInterPaidEvent : &OnRVPaidEvent,
                        payer = ad.get()](const AdValue& value) { event->Emit(value, *payer); });
    if (isInter) {
        ad->opened.Add(this, &AdsHandler::HandleOnAdOpened);
        ad->closed.Add(this, &AdsHandler::HandleOnAdClosed);
        ad->failedToShow.Add(this, &AdsHandler::HandleOnAdFailedToShow);
    } else {
        ad->opened.Add(this, &AdsHandler::HandleRewardedAdOpening);
        ad->closed.Add(this, &AdsHandler::HandleRewardedAdClosed);
        ad->failedToShow.Add(this, &AdsHandler::HandleRewardedAdFailedToShow);
        ad->earned.Add(this, &AdsHandler::HandleUserEarnedReward);
    }
}

// A sign of life restarts the count and grants the longer patience. An ad that opens 5 s after
// Show has 300 s from then, and a reward earned 30 s later gives it 300 s from that point. Closing
// or failing ends the watch.
void AdsHandler::WatchSilence(Slot& slot, FullScreenAd& ad) {
    const auto heard = [&slot, &ad](bool isLast) {
        // Signals from an earlier ad, or after the watch has ended, leave the slot's count alone.
        if (slot.shown.get() != &ad || !slot.silence) return;
        slot.silence = isLast ? std::nullopt : std::optional(0.0f);
        slot.patience = kOpenAdTime;
    };
    ad.opened.Add(this, [heard] { heard(false); });
    ad.earned.Add(this, [heard] { heard(false); });
    ad.closed.Add(this, [heard] { heard(true); });
    ad.failedToShow.Add(this, [heard] { heard(true); });
}

// Sends a silent ad through the handler for one that failed to show, so that a fresh load starts
// and, for a rewarded ad, listeners hear of the failure.
void AdsHandler::GiveUp(Slot& slot) {
    Log::Warning("【The {} ad said nothing for {} s and is given up", slot.name, slot.patience);
    // Ends the watch, or OnUpdate would give up the same ad again on the next frame.
    slot.silence.reset();
    // Nothing that it says later is heard: a late reward pays nothing, rather than risk paying
    // twice for one ad. Its revenue is still reported.
    FullScreenAd& ad = *slot.shown;
    for (Signal<>* word : {&ad.opened, &ad.closed, &ad.earned}) word->Remove(this);
    ad.failedToShow.Remove(this);
    if (&slot == &m_inter) {
        HandleOnAdFailedToShow(kSilentAdError);
    } else {
        HandleRewardedAdFailedToShow(kSilentAdError);
    }
}

void AdsHandler::ReportOpened(const Slot& slot) {
    // Minute 50 still counts as early and sends minutes_Ad_Reward with 50 for a rewarded ad;
    // minute 51 sends only the plain step.
    if (const int minutes = QJSDKTime::Instance().CountMinutes(); minutes <= kEarlyMinutes) {
        TrackStepWith(fmt::format("minutes_Ad_{}", slot.name), ToText(minutes));
    }
    const std::string showed = slot.StepName("Showed");
    TrackStep(showed);
    Analytics().AdShown(slot.format, Ads().Name(), showed);
    SDKBundle::TrackAttributionCustomEvent(showed);
}

// The interstitial

void AdsHandler::HandleOnAdLoaded() {
    Log::Info("【HandleOnAdLoaded event received");
    OnInterLoadSucceedEvent.Emit();
}

void AdsHandler::HandleOnAdFailedToLoad(const std::string& error) {
    Log::Info("【HandleOnAdFailedToLoad event received with message: {}", error);
    OnInterLoadFailEvent.Emit();
}

void AdsHandler::HandleOnAdOpened() {
    Log::Info("【HandleOnAdOpened event received");
    ReportOpened(m_inter);
    OnInterShownEvent.Emit();
}

void AdsHandler::HandleOnAdFailedToShow(const std::string& error) {
    TrackStepWith(m_inter.StepName("FailedShow"), error);
    // No closing follows, and nothing else would replace the spent ad.
    LoadInterAD();
}

void AdsHandler::HandleOnAdClosed() {
    Log::Info("【HandleAdClosed event received");
    OnInterCloseEvent.Emit();
    LoadInterAD();
}

// The rewarded ad

void AdsHandler::HandleRewardedAdLoaded() {
    Log::Info("【HandleRewardedAdLoaded event received");
    OnRVLoadSucceedEvent.Emit();
}

void AdsHandler::HandleRewardedAdFailedToLoad(const std::string& error) {
    Log::Info("【HandleRewardedAdFailedToLoad event received with message: {}", error);
    OnRVLoadFailedEvent.Emit();
}

void AdsHandler::HandleRewardedAdOpening() {
    Log::Info("【HandleRewardedAdOpening event received");
    ReportOpened(m_reward);
    OnRVShownEvent.Emit();
}

void AdsHandler::HandleRewardedAdFailedToShow(const std::string& error) {
    Log::Info("【HandleRewardedAdFailedToShow event received with message: {}", error);
    OnRVFailedToShowEvent.Emit();
    TrackStepWith(m_reward.StepName("FailedShow"), error);
    LoadRewardAD();
}

void AdsHandler::HandleRewardedAdClosed() {
    Log::Info("【HandleRewardedAdClosed event received");
    OnRVCloseEvent.Emit();
    LoadRewardAD();
}

void AdsHandler::HandleUserEarnedReward() {
    Log::Info("【HandleUserEarnedReward event received");
    OnRVRewardUserEvent.Emit();
    TrackStep(m_reward.StepName("Done"));
}

// The banner

void AdsHandler::CreateBannerView() {
    // Drops any earlier view, so that at most one exists. The signals are connected here, before
    // RequestBanner calls Load, so that no answer is missed.
    DestroyBanner();
    m_bannerAD = Ads().CreateBanner(m_bannerId);
    Analytics().WatchRevenue(m_bannerId, *m_bannerAD);
    m_bannerAD->paid.Add(this, &AdsHandler::HandleBannerPaid);
    m_bannerAD->loaded.Add(this, &AdsHandler::HandleBannerAdLoaded);
    m_bannerAD->failedToLoad.Add(this, &AdsHandler::HandleBannerAdFailedToLoad);
    m_bannerAD->opened.Add(this, &AdsHandler::HandleBannerAdOpened);
    m_bannerAD->closed.Add(this, &AdsHandler::HandleBannerAdClosed);
}

void AdsHandler::LoadBenner() {
    if (m_coLoadBanner.IsRunning()) return;
    m_coLoadBanner = StartRoutine(GetNode()->Life(), RequestBanner());
}

Routine AdsHandler::RequestBanner() {
    co_await WaitForTurn(AdFormat::Banner);
    // Tested after the wait, since DestroyBanner may have dropped the view in the meantime.
    if (!m_bannerAD) CreateBannerView();
    m_isBannerLoad = false;
    m_bannerAD->Load();
    AddRequestDelayTime(AdFormat::Banner);
    Log::Info("【RequestBannerAD");
}

// Without a loaded banner this only starts a load, and HandleBannerAdLoaded marks the banner as
// shown when it arrives.
void AdsHandler::ShowBanner() {
    if (!SDKBundle::IsEnableAndroidBannerAd() || m_isBannerShow) return;
    if (m_isBannerLoad) {
        m_bannerAD->SetVisible(true);
        MarkBannerShown();
    } else {
        LoadBenner();
    }
}

void AdsHandler::MarkBannerShown() {
    m_isBannerShow = true;
    Log::Info("【bannerAD show");
    OnBannerShownEvent.Emit();
}

void AdsHandler::HideBanner() {
    if (!m_bannerAD) return;
    m_bannerAD->SetVisible(false);
    m_isBannerShow = false;
    OnBannerAdHideEvent.Emit();
}

void AdsHandler::DestroyBanner() {
    m_bannerAD.reset();
    // Both flags go with the view: a leftover m_isBannerLoad would lead ShowBanner to use a null
    // pointer.
    m_isBannerLoad = m_isBannerShow = false;
}

float AdsHandler::GetBannerHeigh() const {
    return m_bannerAD ? m_bannerAD->Height() : kDefaultBannerHeight;
}

void AdsHandler::HandleBannerAdLoaded() {
    Log::Info("【HandleBannerAdLoaded event received");
    m_isBannerLoad = true;
    if (!m_isBannerShow) MarkBannerShown();
    OnBannerLoadEvent.Emit();
    TrackStep("ad_Total_Banner_Loaded");
}

void AdsHandler::HandleBannerAdFailedToLoad(const std::string& error) {
    Log::Info("【HandleFailedToReceiveAd event received with message: {}", error);
    OnBannerLoadFailEvent.Emit();
    TrackStepWith("ad_Total_Banner_LoadFailed", error);
    LoadBenner();
    Timer(AdFormat::Banner).AddFailTime();
}

void AdsHandler::HandleBannerAdOpened() {
    Log::Info("【HandleBannerAdOpened event received");
    OnBannerClickEvent.Emit();
}

void AdsHandler::HandleBannerAdClosed() {
    Log::Info("【HandleAdClosed event received");
    m_isBannerLoad = false;
    OnBannerCloseEvent.Emit();
    LoadBenner();
}

// Banner showings are reported here, at payment, while full-screen ads report theirs on opening.
void AdsHandler::HandleBannerPaid(const AdValue& value) {
    Log::Info("【HandleBannerPaid event");
    OnBannerPaidEvent.Emit(value, *m_bannerAD);
    Analytics().AdShown(AdFormat::Banner, Ads().Name(), "ad_Total_Banner_Showed");
}

}  // namespace ham
