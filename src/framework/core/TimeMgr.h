#pragma once

#include <cstdint>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Clock.h"

namespace ham {

/// Time stamps, the one-second tick and the change of the local day, all by the device's clock.
class TimeMgr : public Singleton<TimeMgr> {
public:
    void Init();
    void Update();

    /// Now, in Unix seconds or else milliseconds.
    static int64_t GetTimeStamp(bool inSeconds = true);
    /// The same for a date as it reads, with no change of zone.
    static int64_t GetTimeStamp(DateTime date, bool inSeconds = true);

    static DateTime TimeSpanToDateTime(int64_t span) {
        return DateTime{std::chrono::seconds{span}};
    }
    static std::string GetTimeDesc() { return DateText(Clock::Current().Now()); }

    /// The midnight that began the last day to be announced.
    DateTime LastDateTime() const { return m_lastDateTime; }
    /// Days since the last run. It holds only until the first countdown is asked for.
    int DayInterval() const { return m_dayInterval; }
    /// The time left of the day as "hh:mm:ss". Asking also notices a new day and announces it.
    std::string GetNexDayIntervalDes();

private:
    int DaysSinceRecorded() const;
    bool CheckNewDay();

    DateTime m_lastDateTime;
    int m_dayInterval = 0;
    /// Starts full, so that the first frame of play ticks.
    float m_secondTime = 1;
};

}  // namespace ham
