#pragma once
// Small text helpers shared across the engine and the game. ASCII only: resource paths, keys
// and names are compared without regard to case; other bytes are left as they are.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

// The deepest nesting of JSON arrays and objects in `text` (brackets inside strings do not
// count). A quick scan that any reader of outside JSON can run before parsing, so that a file
// nested thousands deep is refused instead of overflowing a recursive walk of the result.
size_t JsonNestingDepth(std::string_view text);

}  // namespace engine
