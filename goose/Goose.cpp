/*
 * Writes a goose to one JSON object and reads it back, with the dates passing through
 * GooseDateText in both directions. Reading tests the text's length, then its syntax, then the
 * stage and the remaining members, and ends at the first failure with the reason in `error`. Only
 * after the members are read are the two counts brought into range, so a bad count is repaired
 * while a bad type or date rejects the record.
 */
#include "goose/Goose.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "goose/GooseDateText.h"

namespace goose {

using framework::DateTime;
using Json = nlohmann::ordered_json;

namespace {
// A record is a few hundred characters; anything far longer is refused before it is parsed.
constexpr size_t kMaxRecordText = 4096;

// An absent member returns true and leaves `field` at its default; only a present but unusable one
// fails. The range is tested at 64 bits before the narrowing, so 3000000000 is refused rather than
// wrapped, and 3.0 is refused because it is stored as a float.
bool ReadInt(const Json& object, const char* name, int& field, std::string& error) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX) {
        error = std::string(name) + " is not a whole number";
        return false;
    }
    field = static_cast<int>(it->get<int64_t>());
    return true;
}

bool ReadDate(const Json& object, const char* name, DateTime& field, std::string& error) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    std::optional<DateTime> date;
    // A member that is not a string leaves `date` empty and so shares the error path of unreadable
    // text.
    if (it->is_string()) date = GooseDateText::Read(it->get<std::string>());
    if (!date) {
        error = std::string(name) + " is not a date: " + it->dump();
        return false;
    }
    field = *date;
    return true;
}
}  // namespace

std::string Goose::ToJson() const {
    Json j;
    j["gooseLifeType"] = static_cast<int>(gooseLifeType);
    j["gooseLifeTypeWithUIProgess"] = gooseLifeTypeWithUIProgess;
    j["dayHatchCount"] = dayHatchCount;
    j["lifecycleDayAmount"] = lifecycleDayAmount;
    j["lastEatDateTime"] = GooseDateText::Write(lastEatDateTime);
    j["unfreezeDateTime"] = GooseDateText::Write(unfreezeDateTime);
    j["lastLayEggDateTime"] = GooseDateText::Write(lastLayEggDateTime);
    j["lastCheckDayHatchCount"] = GooseDateText::Write(lastCheckDayHatchCount);
    return j.dump();
}

std::optional<Goose> Goose::FromJson(std::string_view text, std::string& error) {
    if (text.size() > kMaxRecordText) {
        error = "the record is " + std::to_string(text.size()) + " characters long";
        return std::nullopt;
    }
    // With exceptions turned off, malformed text yields a discarded value, which the next test
    // turns into an error.
    const Json object = Json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        error = "the record is not a JSON object";
        return std::nullopt;
    }
    Goose goose;
    // The stage is read as a plain int and checked before it becomes an enum value; a missing
    // member leaves 0, which is Egg.
    int stage = 0;
    if (!ReadInt(object, "gooseLifeType", stage, error)) return std::nullopt;
    const auto life = GooseLifeTypeOf(stage);
    if (!life) {
        error = "gooseLifeType " + std::to_string(stage) + " is no stage";
        return std::nullopt;
    }
    goose.gooseLifeType = *life;
    // The chain stops at the first failure, so `error` names the first bad member in this order.
    if (!ReadInt(object, "gooseLifeTypeWithUIProgess", goose.gooseLifeTypeWithUIProgess, error) ||
        !ReadInt(object, "dayHatchCount", goose.dayHatchCount, error) ||
        !ReadInt(object, "lifecycleDayAmount", goose.lifecycleDayAmount, error) ||
        !ReadDate(object, "lastEatDateTime", goose.lastEatDateTime, error) ||
        !ReadDate(object, "unfreezeDateTime", goose.unfreezeDateTime, error) ||
        !ReadDate(object, "lastLayEggDateTime", goose.lastLayEggDateTime, error) ||
        !ReadDate(object, "lastCheckDayHatchCount", goose.lastCheckDayHatchCount, error))
        return std::nullopt;
    // Three actions make a full day, so a stored 5 becomes 3 and -1 becomes 0.
    if (goose.dayHatchCount < 0 || goose.dayHatchCount > 3) {
        engine::Log::Warning("goose record: dayHatchCount " + std::to_string(goose.dayHatchCount) + " taken as " +
                             std::to_string(std::clamp(goose.dayHatchCount, 0, 3)));
        goose.dayHatchCount = std::clamp(goose.dayHatchCount, 0, 3);
    }
    if (goose.lifecycleDayAmount < 0) {
        engine::Log::Warning("goose record: lifecycleDayAmount " + std::to_string(goose.lifecycleDayAmount) + " taken as 0");
        goose.lifecycleDayAmount = 0;
    }
    return goose;
}

}  // namespace goose
