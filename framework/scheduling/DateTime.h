#pragma once
// A local date and time with 100-nanosecond ticks since 0001-01-01 00:00, the form in which the
// game keeps dates. Text uses the round-trip form "yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm" (the local
// offset from UTC at that moment); parsing accepts exactly that form and converts to local time.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;

    DateTime() = default;
    // Out-of-range parts give the default (0001-01-01 00:00).
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromTicks(int64_t ticks) { DateTime d; d.ticks_ = ticks; return d; }

    // The current local time: the system clock, or Clock() when it is set.
    static DateTime Now();
    // The clock Now() reads instead of the system clock, held per engine: a test sets one for
    // the life of its engine; a new engine starts with none.
    using NowSource = std::function<DateTime()>;
    static NowSource& Clock();

    int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(TimeOfDayTicks() / (TicksPerSecond * 3600)); }
    int Minute() const { return static_cast<int>(TimeOfDayTicks() / (TicksPerSecond * 60) % 60); }
    int Second() const { return static_cast<int>(TimeOfDayTicks() / TicksPerSecond % 60); }
    // The same date at 00:00.
    DateTime Date() const { return FromTicks(ticks_ - TimeOfDayTicks()); }

    DateTime AddDays(double days) const { return AddSeconds(days * 86'400.0); }
    DateTime AddSeconds(double seconds) const;
    // Seconds from `earlier` to this date (negative when this one is earlier).
    double SecondsSince(const DateTime& earlier) const {
        return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(TicksPerSecond);
    }
    double DaysSince(const DateTime& earlier) const { return SecondsSince(earlier) / 86'400.0; }

    // Seconds since 1970-01-01 00:00 of the same (local) clock, rounded to the nearest second.
    int64_t ToUnixTimestamp() const;

    std::string ToRoundTrip() const;
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    auto operator<=>(const DateTime&) const = default;

    // Minutes east of UTC of the local zone at this local time.
    int LocalOffsetMinutes() const;

private:
    int64_t TimeOfDayTicks() const { return ((ticks_ % TicksPerDay) + TicksPerDay) % TicksPerDay; }

    int64_t ticks_ = 0;
};

}  // namespace framework
