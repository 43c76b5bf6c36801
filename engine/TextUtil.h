#pragma once
// Small text helpers shared across the engine and the game. ASCII only: resource paths, keys
// and names are compared without regard to case; other bytes are left as they are.
#include <string>
#include <string_view>

namespace engine {

std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

}  // namespace engine
