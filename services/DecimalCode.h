#pragma once
// Strict decimal integers from outside text (host event codes, the remote percentage file):
// optional surrounding white space, an optional minus sign, then digits only, within the range
// of the result type. Anything else is nothing.
#include <cstdint>
#include <optional>
#include <string_view>

namespace services {

std::optional<int32_t> ParseDecimalCode(std::string_view text);
std::optional<int64_t> ParseDecimalLong(std::string_view text);

}  // namespace services
