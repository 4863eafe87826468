/*
 * Runs one offer through a timed cycle: 30 seconds of waiting, 20 on offer at x4, 15 at x2, then
 * waiting again. Update moves it on when the phase's time is up, and Use answers the offer from
 * outside. A taken offer runs for 300 seconds at the multiplier it had when taken.
 */
#include "monetisation/boosts/ADUpInfo.h"

#include "engine/core/Time.h"
#include "framework/core/Send.h"

namespace ham {
namespace {

constexpr float kBoostMul = 4;
constexpr float kBoostTime = 20;
constexpr float kHideTime = 15;
constexpr float kUseTime = 300;
/// The wait between offers once the player has ignored one.
constexpr float kIgnoredShowTime = 60;

}  // namespace

float ADUpInfo::PhaseLength() const {
    if (m_state == ADUpState::Ready) return m_showTime;
    if (m_state == ADUpState::InUse) return kUseTime;
    // The exact comparison holds because m_curMul is only ever assigned these constants.
    return m_curMul == kBoostMul ? kBoostTime : kHideTime;
}

int ADUpInfo::GetUseTimeSpan() const {
    return static_cast<int>(kUseTime * (1 - GetTimeProgress()));
}

void ADUpInfo::Update() {
    m_curTime += Time::Delta();
    if (m_curTime < PhaseLength() || (m_state == ADUpState::Show && m_isPause)) return;

    m_curTime = 0;
    if (m_state == ADUpState::Ready) {
        m_state = ADUpState::Show;
        m_curMul = kBoostMul;
        Send::SendMsg(SendType::ADUpStateChange, m_type);
    } else if (m_state == ADUpState::InUse) {
        End();
    } else if (m_curMul == kBoostMul) {
        // No message marks this step; ADUpView polls the multiplier.
        m_curMul = kNormalMul;
    } else {
        m_showTime = kIgnoredShowTime;
        End();
    }
}

void ADUpInfo::End() {
    m_state = ADUpState::Ready;
    // Also sent for an ignored offer, which never ran.
    Send::SendMsg(SendType::ADUpUse, m_type, false);
    Send::SendMsg(SendType::ADUpStateChange, m_type);
}

void ADUpInfo::Use(bool use) {
    m_curTime = 0;
    m_isPause = false;
    m_state = use ? ADUpState::InUse : ADUpState::Ready;
    if (use) Send::SendMsg(SendType::ADUpUse, m_type, true);
    Send::SendMsg(SendType::ADUpStateChange, m_type);
}

}  // namespace ham
