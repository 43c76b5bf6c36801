#pragma once
// The text form of the goose record's dates: ISO 8601 to the second. A date the game set is a
// local date-time written with the local UTC offset of that moment ("2026-03-29T00:00:00+01:00");
// the never-set date (0001-01-01 00:00) is written without offset ("0001-01-01T00:00:00").
// Reading accepts that form with or without a fraction of up to seven digits, an offset, "Z" or
// no zone at all; a date with a zone is converted to local time, one without is taken as it is.
#include <optional>
#include <string>
#include <string_view>

#include "framework/scheduling/DateTime.h"

namespace goose {

class GooseDateText {
public:
    static std::string Write(const framework::DateTime& date);
    // Nothing when the text is not such a date.
    static std::optional<framework::DateTime> Read(std::string_view text);
    // Real seconds from one local wall-clock time to another: across a daylight-saving change
    // this differs from the wall-clock difference by the size of the change.
    static double RealSecondsBetween(const framework::DateTime& fromLocal, const framework::DateTime& toLocal);
};

}  // namespace goose
