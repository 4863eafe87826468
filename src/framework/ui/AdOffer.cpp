/*
 * Both ways of answering end in Take, which runs an answer only if it finds the offer still open.
 */
#include "framework/ui/AdOffer.h"

#include "monetisation/ads/MyAdManager.h"

namespace ham {

void AdOffer::Open() {
    m_waitingAnswers.Cancel();
    m_isOpen = true;
}

void AdOffer::Watch(AdType type, std::function<void()> reward) {
    if (!m_isOpen) return;
    // The ad may outlast this object, so the callback checks a Handle before it uses it.
    MyAdManager::Instance().ShowRewardAD(type, [offer = Handle<AdOffer>{this}, reward] {
        if (offer) offer->Take(reward);
    });
}

void AdOffer::Settle(std::function<void()> answer) {
    if (m_isOpen) StartRoutine(m_waitingAnswers, SettleAfterAd(std::move(answer)));
}

Routine AdOffer::SettleAfterAd(std::function<void()> answer) {
    co_await Until([] { return !MyAdManager::Instance().IsRewardPending(); });
    Take(answer);
}

void AdOffer::Take(const std::function<void()>& answer) {
    // The offer is closed before `answer` runs, so a second answer made from within it does
    // nothing.
    if (std::exchange(m_isOpen, false)) answer();
}

}  // namespace ham
