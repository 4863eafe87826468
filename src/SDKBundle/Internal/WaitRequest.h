#pragma once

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

    /// Failures in a row add 0, 1, 2, 4, 8... seconds.
    void AddFailTime() {
        if (m_requestCount > 0) m_waitTime += std::ldexp(1.0f, m_requestCount - 1);
        ++m_requestCount;
    }

    void RemoveFailTime() { *this = {}; }

private:
    static constexpr float DELAY_TIME = 1;

    float m_waitTime = 0;
    /// Failures since the last success.
    int m_requestCount = 0;
};

}  // namespace ham
