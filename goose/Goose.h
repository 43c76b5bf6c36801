#pragma once
// The goose's stored record: its stage, today's care actions, the completed growth days and the
// goose-clock dates (local midnights) of the last completed day, rescue, gold egg and day roll.
// Stored as one JSON object under the preference "goose", members in declaration order, the
// stage as its number and the dates as GooseDateText.
#include <optional>
#include <string>
#include <string_view>

#include "framework/scheduling/DateTime.h"
#include "goose/GooseLifeType.h"

namespace goose {

class Goose {
public:
    GooseLifeType gooseLifeType = GooseLifeType::Egg;
    int gooseLifeTypeWithUIProgess = 0;  // written, never read
    int dayHatchCount = 0;               // care actions done on the current goose day, 0..3
    int lifecycleDayAmount = 0;          // completed growth days over all stages
    framework::DateTime lastEatDateTime;
    framework::DateTime unfreezeDateTime;
    framework::DateTime lastLayEggDateTime;  // the never-set date until the first gold egg
    framework::DateTime lastCheckDayHatchCount;

    std::string ToJson() const;
    // Nothing, with the reason in `error`, when the text is not a readable record: not JSON, not
    // an object, a member of the wrong kind, an unknown stage or a date that cannot be read.
    // Missing members keep their defaults; a count outside its range is brought into it.
    static std::optional<Goose> FromJson(std::string_view text, std::string& error);
};

}  // namespace goose
