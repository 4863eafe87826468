#pragma once

#include <algorithm>
#include <cmath>

namespace ham {

/// How long one ad format must wait before its next request.
class WaitRequest {
public:
    void Update(float seconds) {
        if (m_waitTime > 0) m_waitTime -= seconds;
    }

    bool IsReadyRequest() const { return m_waitTime <= 0; }

    /// Makes way for another format's request.
    void AddDelayTime() { m_waitTime += DELAY_TIME; }

    /// Failures in a row add 0, 1, 2, 4, 8... seconds, and never more than MAX_FAIL_TIME, so that
    /// ads come back soon after a long spell without fill.
    void AddFailTime() {
        if (m_requestCount > 0) {
            m_waitTime += std::min(std::ldexp(1.0f, m_requestCount - 1), MAX_FAIL_TIME);
        }
        ++m_requestCount;
    }

    void RemoveFailTime() { *this = {}; }

private:
    static constexpr float DELAY_TIME = 1;
    /// As long as the ad networks' own guides let a retry wait.
    static constexpr float MAX_FAIL_TIME = 64;

    float m_waitTime = 0;
    /// Failures since the last success.
    int m_requestCount = 0;
};

}  // namespace ham
