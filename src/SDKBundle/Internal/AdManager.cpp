/*
 * Decides when an interstitial ad may appear, and carries a rewarded ad from the request to its
 * callback. OnUpdate runs down a quiet time after opening, then an interval clock, and raises a
 * ready flag that ShowInterstitialAD spends. ShowRewardAD stores the caller's callbacks, and the
 * handler's later events take them out and run them. The two kinds of ad share the clock: a
 * finished reward also puts the next interstitial off by a whole interval.
 */
#include "SDKBundle/Internal/AdManager.h"

#include "SDKBundle/Internal/SDKBundle.h"
#include "base/LocalSave.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"

namespace ham::Tarnwick {
namespace {

/// Lets the ad leave the screen before its reward is seen to arrive.
constexpr float kDelayRewardTime = 0.1f;
/// The counts of ads that are reported when they are reached.
constexpr std::array kAdCountList{1, 5, 10, 15, 20};

constexpr std::string_view REWARD_AD_COUNT = "PLAYER_AD_COUNT";
constexpr std::string_view INTERSTITIAL_AD_COUNT = "PLAYER_INTERSTITIAL_AD_COUNT";
// These two flags are saved as 1 and -1.
constexpr std::string_view AD_IS_FIRST_OPEN = "AD_IS_FIRST_OPEN";
constexpr std::string_view REMOVE_AD_KEY = "REMOVE_NO_KEY";

std::string RewardStep(std::string_view placement, std::string_view step) {
    return fmt::format("ad_{}_Reward_{}", placement, step);
}

// Reports only on reaching a listed count but saves every time: going from 4 to 5 sends
// "ad_Reward_Count_5", going from 5 to 6 sends nothing. At the largest int the count stays put
// instead of overflowing.
void CountAd(int& count, std::string_view key, std::string_view name) {
    if (count < std::numeric_limits<int>::max()) ++count;
    if (std::ranges::count(kAdCountList, count) > 0) {
        SDKBundle::TrackAttributionCustomEvent(fmt::format("ad_{}_Count_{}", name, count));
    }
    LocalSave::SetInt(key, count);
}

}  // namespace

void AdManager::Init() {
    m_rewardAdCount = LocalSave::GetInt(REWARD_AD_COUNT);
    m_interstitialAdCount = LocalSave::GetInt(INTERSTITIAL_AD_COUNT);
    m_isRemoveAD = LocalSave::GetBool(REMOVE_AD_KEY);
    StartPacing();

    // The saved state is loaded and the events are connected before the handler starts, so that an
    // early event finds both in place.
    AdsHandler& handler = AdsHandler::Instance();
    handler.OnInterCloseEvent.Add(this, &AdManager::OnInterClose);
    handler.OnRVCloseEvent.Add(this, &AdManager::OnRVClose);
    handler.OnRVRewardUserEvent.Add(this, &AdManager::OnRVRewardUser);
    handler.OnRVFailedToShowEvent.Add(this, &AdManager::OnRVFailedToShow);
    handler.Init();
}

bool AdManager::IsFirstOpen() const {
    return LocalSave::GetBool(AD_IS_FIRST_OPEN, true);
}

void AdManager::StartPacing() {
    const bool isFirstOpen = IsFirstOpen();
    if (SDKBundle::IsEnableOpenIntervalTime()) {
        m_cutdownOpenTime = isFirstOpen ? SDKBundle::GetFirstOpenInterIntervalTime()
                                        : SDKBundle::GetOpenInterIntervalTime();
        m_interIntervalTime = m_cutdownOpenTime;
        // The first open is used up here and saved at once, so that the next start gets the
        // ordinary quiet time even if this run ends abruptly.
        LocalSave::SetInt(AD_IS_FIRST_OPEN, -1);
        LocalSave::SaveAll();
    } else {
        m_interIntervalTime = SDKBundle::GetInterIntervalTime();
        // Writes the flag back as it was read, so a first open still counts as one if quiet times
        // are enabled later.
        LocalSave::SetInt(AD_IS_FIRST_OPEN, isFirstOpen ? 1 : -1);
    }
    // The clock starts full, so that the first interstitial is due as soon as the quiet time ends.
    m_curInterTime = m_interIntervalTime;
}

void AdManager::OnUpdate() {
    if (!AdsHandler::Instance().IsInitSuccess()) return;
    m_interLogEvent.Update(Time::Delta());
    m_rewardLogEvent.Update(Time::Delta());
    // Only the interstitial clock stops here; the limits on log events above keep running. Once an
    // ad is due, the clock waits until RestartInterval.
    if (m_isRemoveAD || m_isReadyInterTime) return;

    if (m_cutdownOpenTime > 0) {
        m_cutdownOpenTime -= Time::Delta();
        if (m_cutdownOpenTime > 0) return;
        m_cutdownOpenTime = 0;
        // The clock still holds the length of the quiet time. After 60 quiet seconds an interval
        // of 30 is already over and the ad falls due in this update; an interval of 90 leaves
        // about 30 seconds to wait.
        m_interIntervalTime = SDKBundle::GetInterIntervalTime();
    }
    m_curInterTime += Time::Delta();
    if (m_curInterTime >= m_interIntervalTime) {
        m_curInterTime = 0;
        m_isReadyInterTime = true;
    }
}

void AdManager::RestartInterval() {
    m_curInterTime = 0;
    m_isReadyInterTime = false;
}

// The same conditions that ShowInterstitialAD tests for itself; change the two together.
bool AdManager::IsInterstitialCanShow() const {
    return m_cutdownOpenTime <= 0 && !m_isRemoveAD && m_isReadyInterTime && IsInterstitialADReady();
}

void AdManager::ShowInterstitialAD() {
    if (m_cutdownOpenTime > 0) {
        Log::Info("【Skip Inter! CutDown Open Time");
    } else if (m_isRemoveAD || !m_isReadyInterTime) {
        Log::Info("【Skip Inter! IsRemoveAD_{}:InterTime_{}", ToText(m_isRemoveAD),
                  ToText(m_isReadyInterTime));
    } else if (IsInterstitialADReady()) {
        AdsHandler::Instance().ShowInterstitialAD();
        CountAd(m_interstitialAdCount, INTERSTITIAL_AD_COUNT, "Interstitial");
        RestartInterval();
        m_isPlayingAD = true;
    } else if (m_interLogEvent.IsReadyLogEvent()) {
        m_interLogEvent.AddDelayTime();
        AdsHandler::TrackStep("ad_Total_Interstitial_Not_Load");
    }
}

void AdManager::OnInterClose() {
    m_isPlayingAD = false;
    // Restarted a second time, since updates may have advanced the clock while the ad was up; the
    // interval counts from the close.
    RestartInterval();
}

void AdManager::RemoveAds() {
    m_isRemoveAD = true;
    LocalSave::SetInt(REMOVE_AD_KEY, 1);
    Log::Info("【Remove Inter AD Success!");
}

// Once ads are removed this is true whether or not an ad is loaded, and ShowRewardAD still goes
// through the handler.
bool AdManager::IsRewardADReady() const {
    return m_isRemoveAD || AdsHandler::Instance().IsRewardADReady();
}

// The callbacks are stored before the ad is shown, for the events to find. When no ad is ready,
// neither is kept or called.
void AdManager::ShowRewardAD(const std::string& adName, std::function<void()> doneCallBack,
                             std::function<void()> failedCallBack) {
    const bool mayReport = m_rewardLogEvent.IsReadyLogEvent();
    if (mayReport) AdsHandler::TrackStep(RewardStep(adName, "BtnClick"));

    if (IsRewardADReady()) {
        m_adName = adName;
        m_rewardDoneCallBack = std::move(doneCallBack);
        m_rewardFailedCallBack = std::move(failedCallBack);
        const std::string showed = RewardStep(adName, "Showed");
        AdsHandler::TrackStep(showed);
        Services::Current().analytics->DesignEvent("ad_aa_Reward_Showed:" + showed);
        AdsHandler::Instance().ShowRewardAD();
        m_isPlayingAD = true;
    } else if (mayReport) {
        m_rewardLogEvent.AddDelayTime();
        AdsHandler::TrackStep("ad_Total_Reward_Not_Load");
        AdsHandler::TrackStep(RewardStep(adName, "Not_Load"));
    }
}

void AdManager::OnRVRewardUser() {
    CountAd(m_rewardAdCount, REWARD_AD_COUNT, "Reward");
    AdsHandler::TrackStep(RewardStep(std::exchange(m_adName, {}), "Done"));
    After(GetNode()->Life(), kDelayRewardTime, [this] { OnRewardDoneCallBack(); });
}

void AdManager::OnRewardDoneCallBack() {
    // Emptied before the call, so it runs at most once and may itself request another ad without
    // its new callback being wiped.
    if (const auto done = std::exchange(m_rewardDoneCallBack, {})) done();
    RestartInterval();
}

// Leaves the interstitial clock as it is, unlike a finished reward.
void AdManager::OnRVFailedToShow() {
    AdsHandler::TrackStep(RewardStep(m_adName, "FailedShow"));
    if (const auto failed = std::exchange(m_rewardFailedCallBack, {})) failed();
}

}  // namespace ham::Tarnwick
