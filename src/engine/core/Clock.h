#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ham {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
/// What a wall calendar and clock show, with no zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The device's wall clock, which the player can set at will.
class Clock {
public:
    virtual ~Clock() = default;

    /// The running App's clock.
    static const Clock& Current();

    virtual UtcTime UtcNow() const = 0;
    /// How far local time is ahead of UTC.
    virtual std::chrono::seconds UtcOffset() const = 0;

    DateTime Now() const { return DateTime{UtcNow().time_since_epoch() + UtcOffset()}; }
    /// The local date at 00:00.
    DateTime Today() const { return std::chrono::floor<std::chrono::days>(Now()); }
};

class SystemClock final : public Clock {
public:
    UtcTime UtcNow() const override;
    std::chrono::seconds UtcOffset() const override;
};

/// As in "1/14/2024 12:00:00 AM".
std::string DateText(DateTime date);
/// Reads what DateText writes, with or without the time of day.
std::optional<DateTime> ParseDate(std::string_view text);

/// A length of time without its sign. In `pattern`, "hh", "mm" and "ss" stand for the two-digit
/// hours of the day, minutes and seconds, and "d" for whole days.
std::string SpanText(double seconds, std::string_view pattern);

}  // namespace ham
