/*
 * Reads the device's time, shifts it to local time, and turns dates and lengths of time into text.
 * The running App's config chooses which clock the rest of the program sees. Dates carry no zone,
 * so the offset has to be added before a date is written, and ParseDate gives back a local date
 * too.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/App.h"

namespace ham {

using namespace std::chrono;

const Clock& Clock::Current() {
    return *App::Current().Config().clock;
}

UtcTime SystemClock::UtcNow() const {
    return floor<milliseconds>(system_clock::now());
}

seconds SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset in force at this moment, daylight saving included, so it can change between two
    // calls.
    return seconds{local.tm_gmtoff};
}

std::string DateText(DateTime date) {
    const auto midnight = floor<days>(date);
    const year_month_day day{midnight};
    const hh_mm_ss time{floor<seconds>(date - midnight)};
    // A twelve-hour clock has no hour 0: 00:05 is written as 12:05:00 AM and 12:05 as 12:05:00 PM.
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", unsigned{day.month()}, unsigned{day.day()},
                       int{day.year()}, make12(time.hours()).count(), time.minutes().count(),
                       time.seconds().count(), is_pm(time.hours()) ? "PM" : "AM");
}

std::optional<DateTime> ParseDate(std::string_view text) {
    unsigned m = 0, d = 0, y = 0, hour = 12, minute = 0, second = 0;
    std::array<char, 2> half{'A'};
    int end = 0;
    // `end` is set after the date and again after the final M. A time that breaks off leaves it at
    // the date's end, short of the text's size, so the text is refused. A bare date passes and
    // keeps the defaults, 12 AM, which is midnight.
    std::sscanf(std::string(text).c_str(), "%2u/%2u/%4u%n %2u:%2u:%2u %1[AP]M%n", &m, &d, &y, &end,
                &hour, &minute, &second, half.data(), &end);
    if (text.empty() || static_cast<size_t>(end) != text.size()) return std::nullopt;

    constexpr unsigned kLastYear = 9999;
    if (y < 1 || y > kLastYear || m > 12 || d > 31) return std::nullopt;
    const year_month_day date{year{static_cast<int>(y)}, month{m}, day{d}};
    // The calendar check refuses month 0, day 0 and days such as 2/30.
    if (!date.ok() || hour < 1 || hour > 12 || minute > 59 || second > 59) return std::nullopt;
    return local_days{date} + make24(hours{hour}, half[0] == 'P') + minutes{minute} +
           seconds{second};
}

std::string SpanText(double seconds, std::string_view pattern) {
    constexpr double kLongest = 1e15;
    constexpr double kHalfMillisecond = 0.0005;  // so that 89.99999 reads as 90
    // The cap keeps the cast below within int64_t, even for an infinite length.
    const double length = std::isnan(seconds) ? 0 : std::min(std::abs(seconds), kLongest);
    const auto whole = static_cast<int64_t>(length + kHalfMillisecond);

    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view pair = pattern.substr(i, 2);
        if (pair == "hh" || pair == "mm" || pair == "ss") {
            // 93784 seconds are 1 day, 02:03:04. Hours wrap at 24, so a pattern without "d" drops
            // the days.
            const int64_t part = pair == "hh"   ? whole / 3600 % 24
                                 : pair == "mm" ? whole / 60 % 60
                                                : whole % 60;
            text += fmt::format("{:02}", part);
            ++i;
        } else if (pattern[i] == 'd') {
            text += std::to_string(whole / 86400);
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace ham
