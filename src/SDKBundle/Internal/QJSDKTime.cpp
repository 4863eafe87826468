/*
 * Counts the minutes played and keeps the count, the first day and the day of return in LocalSave.
 * The first frame restores them or opens a new record. After that, updates add up frame time, and
 * a full minute is saved, then reported through SDKBundle, then followed by a look at the date.
 */
#include "SDKBundle/Internal/QJSDKTime.h"

#include "SDKBundle/Internal/SDKBundle.h"
#include "base/LocalSave.h"
#include "engine/core/Time.h"

namespace ham {
namespace {

constexpr float MINUTES = 60;
/// The count stops here.
constexpr int TIME_LIMIT = 300;
/// The first day's minutes are also reported apart, below this count.
constexpr int kFirstDayLimit = 50;

constexpr const char* MINUTES_EVENT = "minutes";
constexpr const char* THOUSAND_MINUTES_EVENT = "minutes_thousand";

constexpr std::string_view COUNT_MINUTE_KEY = "QJSDK_COUNT_MINUTE_KEY";
constexpr std::string_view FIRST_QJSDK_TIME_KEY = "QJSDK_FIRST_TIME_KEY";
constexpr std::string_view COUNT_DAY_KEY = "QJSDK_COUNT_DAY_KEY";

DateTime UtcToday() {
    return DateTime{
        std::chrono::floor<std::chrono::days>(Clock::Current().UtcNow()).time_since_epoch()};
}

}  // namespace

void QJSDKTime::OnFirstFrame() {
    m_countDayKey = LocalSave::GetInt(COUNT_DAY_KEY);
    // A saved count is 0 or more, so the fallback of -1 can only mean a first run.
    m_countMinutes = LocalSave::GetInt(COUNT_MINUTE_KEY, -1);
    if (m_countMinutes < 0) {
        m_firstTime = UtcToday();
        LocalSave::SetDate(FIRST_QJSDK_TIME_KEY, m_firstTime);
        SetCountMinutes(0);
        LogMinutesEvent();
    } else {
        m_firstTime = LocalSave::GetDate(FIRST_QJSDK_TIME_KEY).value_or(UtcToday());
    }
    CheckDay();
}

void QJSDKTime::OnUpdate() {
    if (m_countMinutes >= TIME_LIMIT) return;
    m_countTime += Time::Delta();
    if (m_countTime < MINUTES) return;

    m_countTime = 0;
    SetCountMinutes(m_countMinutes + 1);
    // Reported before the day is checked, so a minute that ends just past midnight UTC still goes
    // out as part of the day before.
    LogMinutesEvent();
    CheckDay();
}

void QJSDKTime::SetCountMinutes(int minutes) {
    m_countMinutes = minutes;
    LocalSave::SetInt(COUNT_MINUTE_KEY, minutes);
}

void QJSDKTime::CheckDay() {
    // The day of return is fixed once. With a first run on the 3rd, a check on the same day stores
    // 0 and leaves the question open; one on the 5th stores 2, which no later check changes.
    if (m_countDayKey > 0) return;
    const auto days = std::chrono::duration_cast<std::chrono::days>(UtcToday() - m_firstTime);
    m_countDayKey = static_cast<int>(days.count());
    LocalSave::SetInt(COUNT_DAY_KEY, m_countDayKey);
}

void QJSDKTime::LogMinutesEvent() const {
    const EventValues count{ToText(m_countMinutes)};
    SDKBundle::TrackCustomEvent(THOUSAND_MINUTES_EVENT, count);
    // Counts 0 to 49 go out under both names while the day is still 0.
    if (m_countDayKey <= 0 && m_countMinutes < kFirstDayLimit) {
        SDKBundle::TrackCustomEvent(MINUTES_EVENT, count);
    }
}

}  // namespace ham
