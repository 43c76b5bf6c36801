#pragma once
// The text form of a value, as logs and debug texts write it: text as it is, flags as "True" and
// "False", numbers in their shortest decimal form, anything else through its stream operator.
#include <concepts>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace framework {

template <typename T>
std::string TextOf(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

}  // namespace framework
