/*
 * Reads lists of strings from layout properties and shortens slash paths to their last part. An
 * absent key quietly gives an empty list, while a value of the wrong kind is also logged.
 */
#include "modes/frame/LayoutLists.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace modes {

std::vector<std::string> LayoutStringList(const nlohmann::json& properties, const char* key, size_t maxCount,
                                          const std::string& owner) {
    std::vector<std::string> out;
    if (!properties.is_object()) return out;
    auto it = properties.find(key);
    if (it == properties.end()) return out;
    if (!it->is_array()) {
        engine::Log::Warning(owner + ": \"" + key + "\" is not a list of sprites");
        return out;
    }
    for (const auto& entry : *it) {
        // The limit counts accepted strings, not entries: with a limit of 2, ["a", 5, "b", "c"]
        // gives "a" and "b".
        if (out.size() >= maxCount) break;
        if (entry.is_string()) out.push_back(entry.get<std::string>());
    }
    return out;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    // A path without a slash comes back whole; one ending in a slash gives an empty string.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace modes
