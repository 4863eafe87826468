#pragma once

#include "monetisation/boosts/ADUpType.h"

namespace ham {

enum class ADUpState {
    Ready,  ///< Waiting to appear.
    Show,   ///< On offer: at first boosted, then at the normal multiplier.
    InUse,
};

/// One speed-up offer, round its cycle of waiting, being offered and running.
class ADUpInfo {
public:
    explicit ADUpInfo(ADUpType type) : m_type(type) {}

    ADUpType AdUpType() const { return m_type; }
    ADUpState State() const { return m_state; }
    /// The multiplier on offer, or that of the speed-up that runs.
    float CurMul() const { return m_curMul; }

    void Update();
    /// Keeps the offer as it is until the player has answered with Use.
    void SetPause() { m_isPause = true; }
    /// Takes the offer or declines it.
    void Use(bool use);

    /// How far the present state or phase has come, from 0 to 1.
    float GetTimeProgress() const { return m_curTime / PhaseLength(); }
    /// The whole seconds left of a running speed-up.
    int GetUseTimeSpan() const;

private:
    static constexpr float kFirstShowTime = 30;
    static constexpr float kNormalMul = 2;

    float PhaseLength() const;
    void End();

    ADUpType m_type;
    ADUpState m_state = ADUpState::Ready;
    float m_curMul = kNormalMul;
    float m_curTime = 0;
    float m_showTime = kFirstShowTime;
    bool m_isPause = false;
};

}  // namespace ham
