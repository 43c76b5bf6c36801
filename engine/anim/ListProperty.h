#pragma once
// The list member `key` of layout properties: the array, or an empty one when it is missing
// (silently) or not an array (logged through `reader`).
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/ui/PropertyReader.h"

namespace engine {

inline const nlohmann::json& ListProperty(const nlohmann::json& properties, std::string_view key,
                                          const PropertyReader& reader) {
    static const nlohmann::json empty = nlohmann::json::array();
    if (!properties.is_object()) return empty;
    auto it = properties.find(key);
    if (it == properties.end() || it->is_null()) return empty;
    if (!it->is_array()) {
        reader.Warn(key, "is not a list");
        return empty;
    }
    return *it;
}

}  // namespace engine
