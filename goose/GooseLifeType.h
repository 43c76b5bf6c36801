#pragma once
// The goose's life stage. The geese stage is final.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace goose {

enum class GooseLifeType : int32_t { Egg = 0, Gosling = 1, Geese = 2 };

// "Egg", "Gosling", "Geese"; any other value gives its decimal text.
std::string GooseLifeTypeName(GooseLifeType type);
// The stage whose name equals the text exactly, or nothing.
std::optional<GooseLifeType> ParseGooseLifeType(std::string_view text);
// The stage of a stored integer, or nothing when it is no stage.
std::optional<GooseLifeType> GooseLifeTypeOf(int64_t value);

}  // namespace goose
