/*
 * Converts dates to and from the record's text and measures real time between two local times.
 * Write appends the local offset except for the never-set date; Read checks the fixed 19-character
 * part first, then an optional fraction, then an optional zone. Text with a zone is rebuilt in one
 * uniform shape for ParseRoundTrip, while text without one is returned as local time directly.
 */
#include "goose/GooseDateText.h"

#include <cstdio>

namespace goose {

using framework::DateTime;

namespace {
// The bounds are tested before a character is read. On false `out` may hold a partial number and
// must not be used.
bool Digits(std::string_view text, size_t at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// Seconds since 0001-01-01 of the UTC instant of a local wall-clock time.
double UtcSeconds(const DateTime& local) {
    // Subtracting the offset gives UTC: 01:00 local at +60 minutes is 00:00 UTC.
    return static_cast<double>(local.Ticks()) / static_cast<double>(DateTime::TicksPerSecond) -
           local.LocalOffsetMinutes() * 60.0;
}
}  // namespace

std::string GooseDateText::Write(const DateTime& date) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", date.Year(), date.Month(), date.Day(),
                  date.Hour(), date.Minute(), date.Second());
    if (date == DateTime{}) return buffer;
    int offset = date.LocalOffsetMinutes();
    // The sign is taken off first, since dividing a negative offset would give negative minutes
    // too: -210 is written as "-03:30".
    const char sign = offset < 0 ? '-' : '+';
    if (offset < 0) offset = -offset;
    char zone[8];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", sign, offset / 60 % 100, offset % 60);
    return std::string(buffer) + zone;
}

std::optional<DateTime> GooseDateText::Read(std::string_view text) {
    int year, month, day, hour, minute, second;
    // The length test precedes the direct indexing of the separators; Digits checks its own
    // bounds.
    if (!Digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day) || text[10] != 'T' || !Digits(text, 11, 2, hour) ||
        text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second))
        return std::nullopt;
    const DateTime wall = DateTime::FromParts(year, month, day, hour, minute, second);
    // The default date counts as a refusal by FromParts unless the text really spelled
    // 0001-01-01T00:00:00.
    if (wall == DateTime{} && !(year == 1 && month == 1 && day == 1 && hour == 0 && minute == 0 && second == 0))
        return std::nullopt;

    size_t at = 19;
    int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int digits = 0;
        // The fraction is scaled to seven digits, so ".5" becomes 5000000 ticks. An eighth digit
        // stays unread and is then rejected as a zone.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        for (; digits < 7; ++digits) fraction *= 10;
    }
    const DateTime local = DateTime::FromTicks(wall.Ticks() + fraction);
    if (at == text.size()) return local;

    int offsetMinutes = 0;
    if (text[at] == 'Z' && at + 1 == text.size()) {
        offsetMinutes = 0;
    } else {
        int offH, offM;
        // The exact length test comes before the later characters are indexed and also refuses
        // trailing text; "+05:30" gives 330 minutes.
        if ((text[at] != '+' && text[at] != '-') || at + 6 != text.size() || !Digits(text, at + 1, 2, offH) ||
            text[at + 3] != ':' || !Digits(text, at + 4, 2, offM) || offH > 14 || offM > 59)
            return std::nullopt;
        offsetMinutes = (text[at] == '-' ? -1 : 1) * (offH * 60 + offM);
    }
    // The same instant on this device's clock: the round-trip reader does that conversion.
    char roundTrip[48];
    const int absOffset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    std::snprintf(roundTrip, sizeof roundTrip, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02d:%02d", year, month, day,
                  hour, minute, second, static_cast<long long>(fraction), offsetMinutes < 0 ? '-' : '+',
                  absOffset / 60, absOffset % 60);
    return DateTime::ParseRoundTrip(roundTrip);
}

double GooseDateText::RealSecondsBetween(const DateTime& fromLocal, const DateTime& toLocal) {
    // From midnight at +01:00 to the next midnight at +02:00 this gives 82800 seconds, 23 hours
    // instead of 24.
    return UtcSeconds(toLocal) - UtcSeconds(fromLocal);
}

}  // namespace goose
