/*
 * Converts item kinds to text and back through one name table, in which a kind's value is its
 * index.
 */
#include "data/ObjectType.h"

#include <array>
#include <charconv>

namespace data {

namespace {
// Must follow the enumeration's order without gaps, since the index serves as the value.
constexpr std::array<std::string_view, 18> kObjectTypeNames = {
    "None",        "EXP",      "LightenOneCell", "Chips", "LightenTwoCell", "DoubleXp",
    "DirectBingo", "DoublePayout", "NumberMore", "Puzzles", "Box",           "Gift",
    "DiamodItem",  "Keys",     "JustBingo",      "Egg",   "Sun",            "Grass"};
}

std::string ObjectTypeName(ObjectType type) {
    const int v = static_cast<int>(type);
    if (v >= 0 && v < static_cast<int>(kObjectTypeNames.size())) return std::string(kObjectTypeNames[v]);
    return std::to_string(v);
}

std::optional<ObjectType> ParseObjectType(std::string_view text) {
    for (size_t i = 0; i < kObjectTypeNames.size(); ++i)
        if (kObjectTypeNames[i] == text) return static_cast<ObjectType>(i);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The range is not checked, unlike in ParseGameMode: "42" gives a kind of value 42, which
    // ObjectTypeName writes as "42" again, so unknown kinds survive a round trip.
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return static_cast<ObjectType>(value);
    return std::nullopt;
}

}  // namespace data
