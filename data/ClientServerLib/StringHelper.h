#pragma once
// Text helpers of the table reader.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ClientServerLib {

class StringHelper {
public:
    // The base type names a table description may use; only bool, int, long, float, double,
    // string and enum can actually be read.
    static constexpr std::array<std::string_view, 14> BaseComnonTypes = {
        "bool", "char", "byte", "sbyte", "short", "ushort", "int", "uint",
        "float", "long", "double", "string", "decimal", "enum"};

    // True for none or empty.
    static bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
    static bool IsEmpty(const std::string& text) { return text.empty(); }
    static bool IsEmpty(const char* text) { return !text || !*text; }
    static bool IsBaseType(std::string_view typeName);
    // Leading and trailing white space removed.
    static std::string Trim(std::string_view text);
};

}  // namespace ClientServerLib
