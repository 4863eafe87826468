#pragma once

#include "base/SingletonMonoBehavior.h"
#include "engine/core/Clock.h"

namespace ham {

/// Counts and reports the minutes played, over all runs.
class QJSDKTime : public SingletonMonoBehavior<QJSDKTime> {
public:
    int CountMinutes() const { return m_countMinutes; }
    /// The UTC date of the first run.
    DateTime FirstTime() const { return m_firstTime; }
    /// How many days after the first the player came back; 0 until then.
    int CountDayKey() const { return m_countDayKey; }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    void SetCountMinutes(int minutes);
    void CheckDay();
    void LogMinutesEvent() const;

    int m_countMinutes = 0;
    DateTime m_firstTime;
    int m_countDayKey = 0;
    float m_countTime = 0;
};

}  // namespace ham
