#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "SDKBundle/Internal/WaitRequest.h"
#include "base/SingletonMonoBehavior.h"
#include "engine/motion/Routine.h"
#include "engine/services/AdService.h"

namespace ham {

/// Keeps one ad of each format loaded, retrying with back-off, and reports every step of its life.
/// A shown ad that has said nothing for a minute while the game was in front, or for five minutes
/// once it has opened, is given up, as one that failed to show.
class AdsHandler : public SingletonMonoBehavior<AdsHandler> {
public:
    /// The design event that carries every step.
    static constexpr const char* AD_TOTAL_EVENT = "ad_aa_Total_Event";
    static void TrackStep(std::string value);

    void Init();
    /// True once Init has run, before the service has answered.
    bool IsInitSuccess() const { return m_isInitSuccess; }

    // With nothing to show, a Show starts a load instead.

    bool IsInterstitialADReady() const { return m_inter.CanShow(); }
    void ShowInterstitialAD() { Show(m_inter); }
    void LoadInterAD() { Load(m_inter); }

    bool IsRewardADReady() const { return m_reward.CanShow(); }
    void ShowRewardAD() { Show(m_reward); }
    void LoadRewardAD() { Load(m_reward); }

    bool IsBannerLoad() const { return m_isBannerLoad; }
    void CreateBannerView();
    void LoadBenner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    float GetBannerHeigh() const;

    Signal<> OnADInitEvent;
    Signal<> OnInterLoadSucceedEvent, OnInterLoadFailEvent, OnInterShownEvent, OnInterCloseEvent;
    Signal<> OnRVLoadSucceedEvent, OnRVLoadFailedEvent, OnRVShownEvent, OnRVCloseEvent;
    Signal<> OnRVRewardUserEvent, OnRVFailedToShowEvent;
    Signal<> OnBannerLoadEvent, OnBannerLoadFailEvent, OnBannerShownEvent, OnBannerAdHideEvent;
    Signal<> OnBannerClickEvent, OnBannerCloseEvent;
    Signal<const AdValue&, const Ad&> OnInterPaidEvent, OnRVPaidEvent, OnBannerPaidEvent;

private:
    /// The place of one full-screen format's ad.
    struct Slot {
        bool CanShow() const { return ad && ad->CanShow(); }
        /// As in "ad_Total_Reward_Loaded".
        std::string StepName(std::string_view step) const;

        AdFormat format;
        std::string_view name;
        std::string unitId;
        std::shared_ptr<FullScreenAd> ad;
        /// From the wish to load until the service has answered.
        bool loading = false;
        /// The ad last shown; while it may still speak, the seconds of play since it last did, and
        /// how many it may stay silent.
        std::shared_ptr<FullScreenAd> shown;
        std::optional<float> silence;
        float patience = 0;
    };

    void OnUpdate() override;
    void OnAppEvent(AppEvent event) override;

    WaitRequest& Timer(AdFormat format) { return m_waitRequestList[static_cast<size_t>(format)]; }
    Routine WaitForTurn(AdFormat format);
    void AddRequestDelayTime(AdFormat requested);

    void Show(Slot& slot);
    void Load(Slot& slot);
    Routine Request(Slot* slot);
    void OnLoadAnswered(Slot& slot, std::shared_ptr<FullScreenAd> ad, const std::string& error);
    void ReportOpened(const Slot& slot);
    void WatchSilence(Slot& slot, FullScreenAd& ad);
    void GiveUp(Slot& slot);

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& error);
    void HandleOnAdOpened();
    void HandleOnAdFailedToShow(const std::string& error);
    void HandleOnAdClosed();

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& error);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& error);
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward();

    Routine RequestBanner();
    void MarkBannerShown();
    void HandleBannerAdLoaded();
    void HandleBannerAdFailedToLoad(const std::string& error);
    void HandleBannerAdOpened();
    void HandleBannerAdClosed();
    void HandleBannerPaid(const AdValue& value);

    bool m_isInitSuccess = false;
    /// A phone pauses the game or takes its focus while an ad covers it.
    bool m_hasFocus = true;
    bool m_isPaused = false;
    /// By AdFormat.
    std::array<WaitRequest, 3> m_waitRequestList;
    Slot m_inter{AdFormat::Interstitial, "Interstitial"};
    Slot m_reward{AdFormat::RewardedVideo, "Reward"};

    std::string m_bannerId;
    std::shared_ptr<BannerAd> m_bannerAD;
    RoutineHandle m_coLoadBanner;
    bool m_isBannerLoad = false;
    bool m_isBannerShow = false;
};

}  // namespace ham
