#pragma once
// Lists of sprites set in a layout (frame lists, picture libraries). A sprite is named by its
// catalogue path ("Collect/collection_3"); its short name is the last part of that path
// ("collection_3"), the name a library is searched by.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Component;
}

namespace screens {

class SpriteList {
public:
    // Longest list a layout may give; further entries are ignored with a warning.
    static constexpr size_t kMaxSprites = 512;

    // The texts of the array `key` of a component's layout properties. A missing key gives an
    // empty list; a value that is not an array, or an entry that is not a text, is logged and
    // left out.
    static std::vector<std::string> Read(const nlohmann::json& properties, std::string_view key,
                                         const engine::Component& owner);
    static std::string_view ShortName(std::string_view spritePath);
    // The first sprite whose short name is `name`, or empty.
    static std::string FindFirst(const std::vector<std::string>& sprites, std::string_view name);
};

}  // namespace screens
