#pragma once
// Values passed to and returned by host methods: nothing, a flag, a 32-bit integer, a 32-bit
// float or a text, as a device bridge passes them.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace host {

using HostValue = std::variant<std::monostate, bool, int32_t, float, std::string>;
using HostArgs = std::vector<HostValue>;

// The text of a text value, else empty.
inline std::string TextOf(const HostValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string{};
}
// A flag value, else `fallback`.
inline bool FlagOf(const HostValue& value, bool fallback = false) {
    const auto* flag = std::get_if<bool>(&value);
    return flag ? *flag : fallback;
}

}  // namespace host
