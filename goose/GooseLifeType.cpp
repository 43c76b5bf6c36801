/*
 * Converts a life stage to its name, and a name or stored number back to a stage, with nothing for
 * input that matches none.
 */
#include "goose/GooseLifeType.h"

namespace goose {

std::string GooseLifeTypeName(GooseLifeType type) {
    switch (type) {
        case GooseLifeType::Egg: return "Egg";
        case GooseLifeType::Gosling: return "Gosling";
        case GooseLifeType::Geese: return "Geese";
    }
    // Reached by a number cast to the enum without a name: 7 gives "7".
    return std::to_string(static_cast<int32_t>(type));
}

std::optional<GooseLifeType> ParseGooseLifeType(std::string_view text) {
    if (text == "Egg") return GooseLifeType::Egg;
    if (text == "Gosling") return GooseLifeType::Gosling;
    if (text == "Geese") return GooseLifeType::Geese;
    return std::nullopt;
}

std::optional<GooseLifeType> GooseLifeTypeOf(int64_t value) {
    // The check precedes the cast, so 3 or -1 gives nothing.
    if (value < 0 || value > 2) return std::nullopt;
    return static_cast<GooseLifeType>(value);
}

}  // namespace goose
