/*
 * Reads whole decimal numbers from text: ParseDecimalLong trims whitespace and parses 64 bits, and
 * ParseDecimalCode narrows the result to 32 bits. Bad input gives nullopt, not a partial or
 * clamped value.
 */
#include "services/DecimalCode.h"

#include <charconv>
#include <limits>

namespace services {
namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}
}  // namespace

std::optional<int64_t> ParseDecimalLong(std::string_view text) {
    text = Trimmed(text);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing must consume everything: "12a" stops at the 'a' and is refused, and a number too
    // large for 64 bits sets ec.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

std::optional<int32_t> ParseDecimalCode(std::string_view text) {
    const auto value = ParseDecimalLong(text);
    // 2147483648 fits 64 bits but is one above the 32-bit maximum, so it is refused rather than
    // wrapped.
    if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*value);
}

}  // namespace services
