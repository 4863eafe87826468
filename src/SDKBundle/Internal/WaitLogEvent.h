#pragma once

namespace ham::Tarnwick {

/// Keeps a report from being sent more often than every few seconds.
class WaitLogEvent {
public:
    void Update(float seconds) {
        if (m_waitTime > 0) m_waitTime -= seconds;
    }

    bool IsReadyLogEvent() const { return m_waitTime <= 0; }
    void AddDelayTime() { m_waitTime += kDelayTime; }

private:
    static constexpr float kDelayTime = 5;

    float m_waitTime = 0;
};

}  // namespace ham::Tarnwick
