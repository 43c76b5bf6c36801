#pragma once
// Items that cells carry and the power-ups (kinds 1 to 8); the power-up inventory is keyed by it
// and the save file names the kinds by these names.
#include <optional>
#include <string>
#include <string_view>

namespace data {

enum class ObjectType : int {
    None = 0, EXP = 1, LightenOneCell = 2, Chips = 3, LightenTwoCell = 4, DoubleXp = 5, DirectBingo = 6,
    DoublePayout = 7, NumberMore = 8, Puzzles = 9, Box = 10, Gift = 11, DiamodItem = 12, Keys = 13,
    JustBingo = 14, Egg = 15, Sun = 16, Grass = 17,
};

// "None" ... "Grass"; a value outside the enumeration gives its decimal text.
std::string ObjectTypeName(ObjectType type);
// The kind whose name equals the text exactly, or whose value the decimal text gives.
std::optional<ObjectType> ParseObjectType(std::string_view text);

}  // namespace data
