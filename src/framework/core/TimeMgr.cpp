/*
 * Turns the device's clock into time stamps, a tick about once a second and the announcement of a
 * new day. Update sends the countdown with each tick, and asking for that countdown is what checks
 * the day, so both rest on m_lastDateTime. Init must run first to load that date.
 */
#include "framework/core/TimeMgr.h"

#include "base/LocalSave.h"
#include "engine/core/Time.h"
#include "framework/core/Send.h"

namespace ham {
namespace {

constexpr std::string_view kLastDateKey = "LAST_DATE_TIME";
constexpr std::chrono::days kDay{1};

int64_t Stamp(std::chrono::milliseconds sinceEpoch, bool inSeconds) {
    // Rounds to the nearest second, so 1600 ms gives 2.
    return inSeconds ? std::chrono::round<std::chrono::seconds>(sinceEpoch).count()
                     : sinceEpoch.count();
}

}  // namespace

void TimeMgr::Init() {
    // With nothing saved, yesterday stands in, so a first run counts as one new day.
    m_lastDateTime = LocalSave::GetDate(kLastDateKey).value_or(Clock::Current().Today() - kDay);
    m_dayInterval = DaysSinceRecorded();
}

void TimeMgr::Update() {
    m_secondTime += Time::Delta();
    if (m_secondTime < 1) return;
    m_secondTime = 0;
    Send::SendMsg(SendType::RefreshSecondTime, GetNexDayIntervalDes());
}

int64_t TimeMgr::GetTimeStamp(bool inSeconds) {
    return Stamp(Clock::Current().UtcNow().time_since_epoch(), inSeconds);
}

int64_t TimeMgr::GetTimeStamp(DateTime date, bool inSeconds) {
    return Stamp(date.time_since_epoch(), inSeconds);
}

std::string TimeMgr::GetNexDayIntervalDes() {
    // A change of day that Init found is only let go here; the next call records it.
    const bool pending = std::exchange(m_dayInterval, 0) > 0;
    if (pending || CheckNewDay()) return "00:00:00";
    const std::chrono::duration<double> left = m_lastDateTime + kDay - Clock::Current().Now();
    return SpanText(left.count(), "hh:mm:ss");
}

int TimeMgr::DaysSinceRecorded() const {
    return static_cast<int>((Clock::Current().Today() - m_lastDateTime) / kDay);
}

bool TimeMgr::CheckNewDay() {
    m_dayInterval = DaysSinceRecorded();
    // A clock set back gives a negative count, which is no new day.
    if (m_dayInterval <= 0) return false;

    // Sent before the fields change, so a listener called at once still reads the old date and the
    // number of days passed.
    Send::SendMsg(SendType::RefreshDaily);
    m_lastDateTime = Clock::Current().Today();
    LocalSave::SetDate(kLastDateKey, m_lastDateTime);
    m_dayInterval = 0;
    return true;
}

}  // namespace ham
