#pragma once
// Reads component properties from layout JSON defensively: a missing member gives the default
// silently; a member of the wrong type gives the default and one log line naming `context`.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine {

class PropertyReader {
public:
    PropertyReader(const nlohmann::json& properties, std::string context)
        : json_(properties), context_(std::move(context)) {}

    bool Has(std::string_view key) const;
    float Float(std::string_view key, float fallback) const;
    int Int(std::string_view key, int fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, const std::string& fallback = {}) const;
    // [x, y] (a single number gives both).
    Vector2 Vec2(std::string_view key, Vector2 fallback) const;
    // "#RRGGBB(AA)" or [r, g, b(, a)] in 0..1.
    Color ColorValue(std::string_view key, Color fallback) const;
    // The member when it is an array, else an empty array (logged when present but not one).
    const nlohmann::json& Array(std::string_view key) const;

private:
    const nlohmann::json* Member(std::string_view key) const;
    void Bad(std::string_view key, const char* wanted) const;

    const nlohmann::json& json_;
    std::string context_;
};

}  // namespace engine
