#pragma once

namespace ham::Tarnwick {

/// Keeps a report from being sent more often than every few seconds.
class WaitLogEvent {
public:
    void Update(float seconds) {
        if (m_waitTime > 0) m_waitTime -= seconds;
    }

    bool IsReadyLogEvent() const { return m_waitTime <= 0; }
    void AddDelayTime() { m_waitTime += DELAY_TIME; }
    void RemoveTime() { m_waitTime = 0; }

private:
    static constexpr float DELAY_TIME = 5;

    float m_waitTime = 0;
};

}  // namespace ham::Tarnwick
