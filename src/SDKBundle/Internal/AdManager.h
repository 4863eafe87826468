#pragma once

#include <functional>
#include <string>

#include "SDKBundle/Internal/AdsHandler.h"
#include "SDKBundle/Internal/WaitLogEvent.h"

namespace ham::Tarnwick {

/// The bundle's ads as the game sees them: paced interstitials, and rewarded ads that call back.
class AdManager : public SingletonMonoBehavior<AdManager> {
public:
    void Init();

    bool IsRewardADReady() const;
    /// `doneCallBack` runs shortly after the reward is earned. With nothing to show, or an ad that
    /// is closed early, neither callback runs.
    void ShowRewardAD(const std::string& adName, std::function<void()> doneCallBack,
                      std::function<void()> failedCallBack);

    /// Whether one is loaded, whatever the pacing says.
    bool IsInterstitialADReady() const { return AdsHandler::Instance().IsInterstitialADReady(); }
    bool IsInterstitialCanShow() const;
    /// Shows one if the pacing allows it and one is loaded. The caller is not told.
    void ShowInterstitialAD();

    bool IsBannerADReady() const { return AdsHandler::Instance().IsBannerLoad(); }
    void ShowBannerAD() { AdsHandler::Instance().ShowBanner(); }
    void HideBannerAD() { AdsHandler::Instance().HideBanner(); }
    void DestoryannerAD() { AdsHandler::Instance().DestroyBanner(); }
    float GetBannerHeigh() const { return AdsHandler::Instance().GetBannerHeigh(); }

    /// Ends interstitials on this device for good.
    void RemoveAds();
    bool IsRemoveAD() const { return m_isRemoveAD; }
    /// Whether the longer quiet time of the first opening is still to be used.
    bool IsFirstOpen() const;
    bool IsPlayingAD() const { return m_isPlayingAD; }
    /// Over all runs.
    int RewardAdCount() const { return m_rewardAdCount; }
    int InterstitialAdCount() const { return m_interstitialAdCount; }

private:
    void OnUpdate() override;

    void StartPacing();
    void RestartInterval();
    void OnInterClose();
    void OnRVClose() { m_isPlayingAD = false; }
    void OnRVRewardUser();
    void OnRewardDoneCallBack();
    void OnRVFailedToShow();

    /// The placement of the rewarded ad that is showing.
    std::string m_adName;
    std::function<void()> m_rewardDoneCallBack;
    std::function<void()> m_rewardFailedCallBack;
    WaitLogEvent m_interLogEvent;
    WaitLogEvent m_rewardLogEvent;

    /// What is left of the quiet time after the app opens.
    float m_cutdownOpenTime = 0;
    float m_interIntervalTime = 0;
    float m_curInterTime = 0;
    bool m_isReadyInterTime = false;

    int m_rewardAdCount = 0;
    int m_interstitialAdCount = 0;
    bool m_isRemoveAD = false;
    bool m_isPlayingAD = false;
};

}  // namespace ham::Tarnwick
