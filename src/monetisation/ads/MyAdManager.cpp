/*
 * Grants the rewards of ads and paces interstitials by a timer. A rewarded request ends in one
 * reward step, run at once for no-ads or a ticket and otherwise handed to the bundle, while the
 * close, reward and failure events decide when m_isRewardPending may drop. Update counts towards
 * an interstitial and opens InterADWindow, and an interstitial's closing sets the same timer back
 * to zero. Init hooks up those events, so it has to run before the first ad.
 */
#include "monetisation/ads/MyAdManager.h"

#include "SDKBundle/Internal/AdManager.h"
#include "engine/core/Time.h"
#include "framework/core/Send.h"
#include "framework/ui/QJMsgTipWindow.h"
#include "monetisation/ads/InterADWindow.h"
#include "monetisation/ads/NoAdsMgr.h"
#include "progression/tutorial/TutorialMgr.h"

namespace ham {
namespace {

constexpr float kMaxInterTime = 120;
/// The warning before an interstitial.
constexpr float kInterCountTime = 3;
/// How much later the timer looks again when no interstitial is loaded.
constexpr float kInterRetryTime = 5;
constexpr float kInterCloseDelay = 0.1f;
/// How long after an ad has closed its reward may still be reported.
constexpr float kLateRewardTime = 0.5f;

Tarnwick::AdManager& Bundle() {
    return Tarnwick::AdManager::Instance();
}

}  // namespace

void MyAdManager::Init() {
    AdsHandler& handler = AdsHandler::Instance();
    handler.OnInterCloseEvent.Add(this, &MyAdManager::OnInterClose);
    handler.OnRVCloseEvent.Add(this, &MyAdManager::OnRewardAdClosed);
    handler.OnRVRewardUserEvent.Add(this, [this] { m_isRewardEarned = true; });
    handler.OnRVFailedToShowEvent.Add(this, [this] { m_isRewardPending = false; });
}

bool MyAdManager::IsRewardADReady() const {
    return Bundle().IsRewardADReady();
}

bool MyAdManager::IsInterADReady() const {
    return Bundle().IsInterstitialADReady();
}

void MyAdManager::ShowRewardAD(AdType adType, std::function<void()> doneCallBack) {
    if (m_isRewardPending) return;

    NoAdsMgr& noAds = NoAdsMgr::Instance();
    if (noAds.IsMaxRewardPlusCount(adType)) {
        QJMsgTipWindow::ShowTip("Please wait AD count reset!");
        return;
    }

    // What the ad cost (a ticket, one of the day's ads) and what it pays are stored together.
    const auto reward = [this, adType, done = std::move(doneCallBack)] {
        const Send::Batch batch;
        // Cleared before the callback runs, so that the callback can ask for another ad without
        // being dropped as pending.
        m_isRewardPending = false;
        NoAdsMgr::Instance().AddRewardPlusCount(adType, 1);
        if (done) done();
    };
    if (noAds.IsRemoveAllAD()) {
        reward();
    } else if (noAds.ADTicketCount() > 0) {
        const Send::Batch batch;
        noAds.SetADTicketCount(noAds.ADTicketCount() - 1);
        reward();
    } else {
        if (!IsRewardADReady()) QJMsgTipWindow::ShowTip("Not AD Ready,Please Wait!");
        // A wait left over from the previous ad would otherwise clear the pending flag of this
        // request.
        m_lateReward.Cancel();
        m_isRewardEarned = false;
        m_isRewardPending = AdsHandler::Instance().IsRewardADReady();
        Bundle().ShowRewardAD(ToText(adType), reward, {});
    }
}

// The reward event may come after the close event, so the request stays pending for another half
// second. If the reward has been earned by then, the flag is left for the reward step to clear.
void MyAdManager::OnRewardAdClosed() {
    After(m_lateReward, kLateRewardTime, [this] {
        if (!m_isRewardEarned) m_isRewardPending = false;
    });
}

void MyAdManager::Update() {
    if (NoAdsMgr::Instance().IsRemoveAllAD() || TutorialMgr::Instance().InBaseTutorial()) return;
    if (InterADWindow::Instance().GetNode()->IsActive()) return;

    // Time runs freely up to 117 s; the last three seconds pass only while an interstitial is
    // loaded. At 118.5 s the fill is 1 - 1.5 / 3 = 0.5.
    if (kMaxInterTime - m_curInterTime > kInterCountTime) {
        m_curInterTime += Time::Delta();
    } else if (IsInterADReady() && IsInterADTimeReady()) {
        m_curInterTime += Time::Delta();
        const float fill = 1 - (kMaxInterTime - m_curInterTime) / kInterCountTime;
        Send::SendMsg(SendType::InterADTimeCount, fill);
    } else {
        // Falling from 117 to 112 s puts five seconds of counting before the next look.
        m_curInterTime -= kInterRetryTime;
    }

    if (m_curInterTime >= kMaxInterTime) {
        m_curInterTime = 0;
        WindowMgr::OpenWindow<InterADWindow>();
    }
}

void MyAdManager::ShowInterstitialAD(std::function<void()> doneCallBack) {
    // With no-ads the callback is neither kept nor run.
    if (NoAdsMgr::Instance().IsRemoveAllAD()) return;
    m_interADDoneCallback = std::move(doneCallBack);
    Bundle().ShowInterstitialAD();
}

void MyAdManager::OnInterClose() {
    After(m_scope, kInterCloseDelay, [this] {
        // Emptied before the call, so it runs once and may itself request an interstitial with a
        // new callback.
        if (const auto done = std::exchange(m_interADDoneCallback, {})) done();
        m_curInterTime = 0;
        Send::SendMsg(SendType::HideInterADTime);
    });
}

}  // namespace ham
