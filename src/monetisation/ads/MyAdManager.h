#pragma once

#include <functional>

#include "engine/core/App.h"
#include "engine/core/Scope.h"
#include "monetisation/ads/AdType.h"

namespace ham {

/// The game's one way to ads. It applies the caps, no-ads and tickets to rewarded ads, and runs the
/// timer that brings an interstitial every two minutes. A window asks through its AdOffer.
class MyAdManager : public Singleton<MyAdManager> {
public:
    void Init();
    void Update();

    /// `doneCallBack` runs when the reward is due: at once for no-ads or a ticket, later for an ad,
    /// or never. A request made while IsRewardPending is dropped.
    void ShowRewardAD(AdType adType, std::function<void()> doneCallBack);
    /// From the request for an ad until its reward has been paid or can no longer come.
    bool IsRewardPending() const { return m_isRewardPending; }
    bool IsRewardADReady() const;

    /// The bundle's own pacing may drop the request; `doneCallBack` then waits for the next
    /// interstitial that does close, unless a later request replaces it.
    void ShowInterstitialAD(std::function<void()> doneCallBack = {});
    /// Both ask only whether one is loaded: the bundle's pacing does not count.
    bool IsInterADReady() const;
    bool IsInterADTimeReady() const { return IsInterADReady(); }

private:
    void OnRewardAdClosed();
    void OnInterClose();

    float m_curInterTime = 0;
    std::function<void()> m_interADDoneCallback;

    bool m_isRewardPending = false;
    bool m_isRewardEarned = false;
    /// Holds the wait for a reward that follows its ad's closing.
    Scope m_lateReward;
    Scope m_scope;
};

}  // namespace ham
