/*
 * Checks type names against the fixed base type list and trims text for the table reader.
 */
#include "data/ClientServerLib/StringHelper.h"

#include <algorithm>

namespace ClientServerLib {

bool StringHelper::IsBaseType(std::string_view typeName) {
    return std::find(BaseComnonTypes.begin(), BaseComnonTypes.end(), typeName) != BaseComnonTypes.end();
}

std::string StringHelper::Trim(std::string_view text) {
    // Listed by hand rather than with isspace, which depends on the locale and is undefined for
    // negative char values.
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace ClientServerLib
