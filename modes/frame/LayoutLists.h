#pragma once
// Reading a list of texts (sprite names, mostly) from a mode component's layout properties.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace modes {

// The strings of the list `key` of `properties`, at most `maxCount`; entries that are not
// strings are skipped. A member that is not a list is logged (naming `owner`) and reads empty.
std::vector<std::string> LayoutStringList(const nlohmann::json& properties, const char* key, size_t maxCount,
                                          const std::string& owner);

// The last part of a slash path ("Modes/Slots/Seven" -> "Seven").
std::string BaseName(const std::string& path);

}  // namespace modes
