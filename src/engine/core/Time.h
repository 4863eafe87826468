#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/App.h"

namespace ham {

/// Frame time in seconds. Game time runs at the time scale; real time ignores it.
class Time : public Singleton<Time> {
public:
    static constexpr float kLongestFrame = 1.0f / 3;

    static float Delta() { return Instance().m_delta; }
    static float RealDelta() { return Instance().m_realDelta; }
    static double Now() { return Instance().m_now; }
    static double RealNow() { return Instance().m_realNow; }
    /// The real seconds that have passed, as the host's steady clock measured them, with no frame
    /// cut short: a stalled process counts all of its stall.
    static double SteadyNow() { return Instance().m_steadyNow; }
    static int64_t Frame() { return Instance().m_frame; }

    static float Scale() { return Instance().m_scale; }
    static void SetScale(float scale) { Instance().m_scale = scale; }

    void Advance(float seconds) {
        m_realDelta = std::clamp(seconds, 0.0f, kLongestFrame);
        m_delta = m_realDelta * m_scale;
        m_realNow += m_realDelta;
        m_steadyNow += std::max(seconds, 0.0f);
        m_now += m_delta;
        ++m_frame;
    }

private:
    float m_scale = 1;
    float m_delta = 0;
    float m_realDelta = 0;
    double m_now = 0;
    double m_realNow = 0;
    double m_steadyNow = 0;
    int64_t m_frame = 0;
};

}  // namespace ham
