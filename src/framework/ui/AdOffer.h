#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/motion/Routine.h"

namespace ham {

enum class AdType;

/// An offer that is settled once, whichever of its buttons are pressed and however fast. A window
/// with an ad button keeps one as a member, and sends every way of answering through it:
///
///     void OnPreOpen()    { m_offer.Open(); }
///     void OnAdClick()    { m_offer.Watch(AdType::Offline, [this] { SuccessAD(); }); }
///     void OnCloseClick() { m_offer.Settle([this] { PayPlain(); Close(); }); }
///
/// Only the first answer that comes to something runs. An ad that fails or is closed early leaves
/// the offer open. An ad button that may pay again and again (double income) needs no AdOffer: it
/// calls MyAdManager::ShowRewardAD, which itself drops a press made while a reward is on its way.
class AdOffer : public Tracked {
public:
    /// Makes the offer anew.
    void Open();
    bool IsOpen() const { return m_isOpen; }

    /// Asks for the ad; when its reward is due, `reward` settles the offer.
    void Watch(AdType type, std::function<void()> reward);
    /// Settles the offer without an ad. While an ad's reward may still arrive, `answer` waits to
    /// see, and gives way to it.
    void Settle(std::function<void()> answer);

private:
    Routine SettleAfterAd(std::function<void()> answer);
    void Take(const std::function<void()>& answer);

    bool m_isOpen = true;
    Scope m_waitingAnswers;
};

}  // namespace ham
