#pragma once
// Reads a component's layout properties defensively: a missing key keeps the default, a value of
// the wrong type is logged (naming the component and key) and keeps the default.
// Colours are "#RRGGBB", "#RRGGBBAA" or an array [r, g, b] / [r, g, b, a] of 0-1 numbers.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Component;
class GameObject;

class PropertyReader {
public:
    PropertyReader(const nlohmann::json& properties, const Component& owner);

    bool Has(std::string_view key) const;
    float Float(std::string_view key, float fallback) const;
    int Int(std::string_view key, int fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, const std::string& fallback) const;
    Vector2 Vec2(std::string_view key, Vector2 fallback) const;
    Color Colour(std::string_view key, Color fallback) const;
    // Four numbers [left, right, top, bottom].
    void Padding(std::string_view key, float out[4]) const;
    // An enumeration by name (case-insensitive) or by its number (index into `names`).
    template <typename E>
    E Enum(std::string_view key, E fallback, std::initializer_list<std::pair<const char*, E>> names) const {
        const auto index = EnumIndex(key, names.size(), [&](size_t i) { return std::data(names)[i].first; });
        return index ? std::data(names)[*index].second : fallback;
    }
    // A text anchor / child alignment by name ("UpperLeft" ... "LowerRight") or number.
    TextAnchor Alignment(std::string_view key, TextAnchor fallback) const;
    // An object found by a slash path relative to the owner's object: child names, "." (the
    // owner, also ""), ".." (its parent), e.g. "../Group" or "Fill Area/Fill".
    GameObject* Node(std::string_view key) const;

    void Warn(std::string_view key, std::string_view problem) const;

private:
    // The index named (case-insensitive) or numbered by the value at `key` among `count` names,
    // `nameAt(i)` giving each; logged and nothing when it is none of them.
    std::optional<size_t> EnumIndex(std::string_view key, size_t count,
                                    const std::function<std::string_view(size_t)>& nameAt) const;
    const nlohmann::json* Value(std::string_view key) const;

    const nlohmann::json& properties_;
    const Component& owner_;
};

}  // namespace engine
