/*
 * Converts between a tick count of local wall time and calendar fields, the system clock and the
 * text form. Two inverse day-number functions carry the calendar arithmetic: FromParts uses one,
 * while Year, Month and Day use the other. Now() and ParseRoundTrip start from a UTC instant and
 * share one step that adds the zone offset in force at that instant. ToRoundTrip goes the other
 * way and works out the offset from the wall time. The only shared state is the per-engine clock
 * source, which Now() consults first.
 */
#include "framework/scheduling/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/Engine.h"

namespace framework {
namespace {
// Days from 0001-01-01 to a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    // For 0001-01-01, y becomes 0 and doy 306, so the result is 306 - 719468 + 719162 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Days since 1970-01-01, then shifted to 0001-01-01 (719162 days earlier).
    return era * 146097 + doe - 719468 + 719162;
}

// Inverse of DaysFromCivil. Day 0 gives z = 306, mp = 10 and so day 1, month 1; the final month <=
// 2 term moves year 0 back up to 1.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take the leap days out before the division by 365. Without the last one, the
    // final day of an era (doe 146096) would give year 400 instead of 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // Needs month in 1 to 12, as it indexes the table directly.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

constexpr int64_t kUnixEpochDays = 719162;  // 1970-01-01 counted from 0001-01-01

struct EngineClock {
    DateTime::NowSource source;
};

// Local ticks of a UTC instant given in seconds since the Unix epoch.
int64_t LocalTicksOfUtc(int64_t utcSeconds, int64_t subTicks) {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // The offset is looked up for this very instant, so daylight saving time is included.
    localtime_r(&t, &local);
    const int64_t localSeconds = utcSeconds + local.tm_gmtoff;
    return (kUnixEpochDays * 86'400 + localSeconds) * DateTime::TicksPerSecond + subTicks;
}

bool ReadDigits(std::string_view text, size_t at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}
}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before the day because DaysInMonth may only be called with a valid
    // month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return {};
    const int64_t days = DaysFromCivil(year, month, day);
    return FromTicks((days * 86'400 + hour * 3600 + minute * 60 + second) * TicksPerSecond);
}

DateTime DateTime::Now() {
    if (const NowSource& source = Clock()) return source();
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks100ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    // localtime_r works in whole seconds, so the 100 ns remainder is split off here and added back
    // unchanged.
    const int64_t seconds = ticks100ns / TicksPerSecond;
    return FromTicks(LocalTicksOfUtc(seconds, ticks100ns % TicksPerSecond));
}

// Returns a reference: assigning to it replaces the clock, and assigning an empty function
// restores the system clock.
DateTime::NowSource& DateTime::Clock() { return engine::Engine::Local<EngineClock>().source; }

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return d;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick, so a product that falls just short of a whole tick is not cut
    // down by one.
    return FromTicks(ticks_ + static_cast<int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond))));
}

int64_t DateTime::ToUnixTimestamp() const {
    const double seconds = static_cast<double>(ticks_ - kUnixEpochDays * TicksPerDay) / static_cast<double>(TicksPerSecond);
    return static_cast<int64_t>(std::llround(seconds));
}

int DateTime::LocalOffsetMinutes() const {
    std::tm fields{};
    fields.tm_year = Year() - 1900;
    fields.tm_mon = Month() - 1;
    fields.tm_mday = Day();
    fields.tm_hour = Hour();
    fields.tm_min = Minute();
    fields.tm_sec = Second();
    // A negative value makes mktime decide itself whether daylight saving time applies to this
    // wall time.
    fields.tm_isdst = -1;
    const std::time_t t = std::mktime(&fields);
    if (t == static_cast<std::time_t>(-1)) return 0;
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

std::string DateTime::ToRoundTrip() const {
    int offset = LocalOffsetMinutes();
    // The sign is split off first so that hours and minutes both print as positive: -210 becomes
    // "-03:30".
    const char sign = offset < 0 ? '-' : '+';
    if (offset < 0) offset = -offset;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02d:%02d", Year(), Month(), Day(),
                  Hour(), Minute(), Second(), static_cast<long long>(TimeOfDayTicks() % TicksPerSecond), sign,
                  offset / 60, offset % 60);
    return buffer;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm
    if (text.size() != 33) return std::nullopt;
    int year, month, day, hour, minute, second, fraction, offH, offM;
    if (!ReadDigits(text, 0, 4, year) || text[4] != '-' || !ReadDigits(text, 5, 2, month) || text[7] != '-' ||
        !ReadDigits(text, 8, 2, day) || text[10] != 'T' || !ReadDigits(text, 11, 2, hour) || text[13] != ':' ||
        !ReadDigits(text, 14, 2, minute) || text[16] != ':' || !ReadDigits(text, 17, 2, second) || text[19] != '.' ||
        !ReadDigits(text, 20, 7, fraction) || (text[27] != '+' && text[27] != '-') || !ReadDigits(text, 28, 2, offH) ||
        text[30] != ':' || !ReadDigits(text, 31, 2, offM))
        return std::nullopt;
    if (offH > 14 || offM > 59) return std::nullopt;
    const DateTime wall = FromParts(year, month, day, hour, minute, second);
    // FromParts reports bad parts with the default date, which is also a valid date, so the parts
    // themselves tell the two apart.
    if (wall == DateTime{} && !(year == 1 && month == 1 && day == 1 && hour == 0 && minute == 0 && second == 0))
        return std::nullopt;
    // The written offset is subtracted to reach UTC: 12:00 with +02:00 is 10:00 UTC, which then
    // gets the local offset.
    const int offsetSeconds = (text[27] == '-' ? -1 : 1) * (offH * 3600 + offM * 60);
    const int64_t utcSeconds = wall.ticks_ / TicksPerSecond - kUnixEpochDays * 86'400 - offsetSeconds;
    // Seven fraction digits are exactly a count of 100 ns ticks, so no scaling is needed.
    return FromTicks(LocalTicksOfUtc(utcSeconds, fraction));
}

}  // namespace framework
