/*
 * Reads sprite paths from layout properties and searches such lists by the last part of the path.
 * Read copies the usable texts in layout order, and FindFirst compares names through ShortName.
 */
#include "screens/widgets/SpriteList.h"

#include <nlohmann/json.hpp>

#include "engine/ui/PropertyReader.h"

namespace screens {

std::vector<std::string> SpriteList::Read(const nlohmann::json& properties, std::string_view key,
                                          const engine::Component& owner) {
    std::vector<std::string> sprites;
    if (!properties.is_object()) return sprites;
    const auto it = properties.find(std::string(key));
    if (it == properties.end()) return sprites;
    const engine::PropertyReader reader(properties, owner);
    if (!it->is_array()) {
        reader.Warn(key, "is not a list of sprite names");
        return sprites;
    }
    for (const nlohmann::json& entry : *it) {
        // Only accepted texts count towards the limit; entries of another type are skipped with a
        // warning.
        if (sprites.size() == kMaxSprites) {
            reader.Warn(key, "holds more than " + std::to_string(kMaxSprites) + " sprites; the rest are ignored");
            break;
        }
        if (entry.is_string()) sprites.push_back(entry.get<std::string>());
        else reader.Warn(key, "holds an entry that is not a sprite name");
    }
    return sprites;
}

std::string_view SpriteList::ShortName(std::string_view spritePath) {
    const size_t slash = spritePath.rfind('/');
    // In "Collect/collection_3" the slash is at index 7, so the name starts at 8; a path without a
    // slash is returned whole. The result points into the caller's text and must not outlive it.
    return slash == std::string_view::npos ? spritePath : spritePath.substr(slash + 1);
}

std::string SpriteList::FindFirst(const std::vector<std::string>& sprites, std::string_view name) {
    // The match is exact, and when two folders hold the same short name the one listed earlier
    // wins.
    for (const std::string& sprite : sprites)
        if (ShortName(sprite) == name) return sprite;
    return {};
}

}  // namespace screens
