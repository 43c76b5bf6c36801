/*
 * Fills a layout marker from JSON and searches marker lists for a root. Each property is read on
 * its own: one that is absent or of the wrong JSON type leaves its field as it was, and of these
 * only a bad Type is logged.
 */
#include "framework/panels/MyUITools.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace framework::MyUITools {
namespace {
// Indexed by the numeric value of UIType, so the order must follow the enum. A new kind also needs
// the bound 12 raised in both branches of ApplyProperties.
constexpr const char* kTypeNames[] = {"UIRoot", "Transform", "Image", "Button", "Text", "Toggle", "Slider",
                                      "InputField", "ScrollRect", "RawImage", "Scrollbar", "Dropdown", "MultiItem"};

void ReadText(const nlohmann::json& p, const char* key, std::string& field) {
    if (auto it = p.find(key); it != p.end() && it->is_string()) field = it->get<std::string>();
}
void ReadFlag(const nlohmann::json& p, const char* key, bool& field) {
    if (auto it = p.find(key); it != p.end() && it->is_boolean()) field = it->get<bool>();
}
}  // namespace

void UITypeSign::ApplyProperties(const nlohmann::json& properties) {
    if (auto it = properties.find("Type"); it != properties.end()) {
        bool known = false;
        if (it->is_number_integer()) {
            const int v = it->get<int>();
            // Checked before the cast: 12 becomes MultiItem, while 13 stays unknown and Type is
            // not touched.
            if (v >= 0 && v <= 12) {
                Type = static_cast<UIType>(v);
                known = true;
            }
        } else if (it->is_string()) {
            // The match is exact and case-sensitive: "Button" is found at index 3 and gives
            // UIType::Button, while "button" matches nothing.
            for (int i = 0; i <= 12; ++i)
                if (it->get<std::string>() == kTypeNames[i]) {
                    Type = static_cast<UIType>(i);
                    known = true;
                }
        }
        if (!known) engine::Log::Warning("UITypeSign: unknown Type " + it->dump());
    }
    ReadFlag(properties, "IsAddFunction", IsAddFunction);
    ReadText(properties, "BaseClass", BaseClass);
    ReadText(properties, "NameSpace", NameSpace);
    ReadText(properties, "ClassName", ClassName);
    ReadFlag(properties, "IsPublic", IsPublic);
    ReadText(properties, "FindObjsName", FindObjsName);
    ReadText(properties, "InitUIEventName", InitUIEventName);
}

// Null entries are skipped, and the search stops at the first root.
bool MUTC::CheckObjIsSignRootObj(const std::vector<const UITypeSign*>& signs) {
    for (const UITypeSign* sign : signs)
        if (sign && sign->Type == UIType::UIRoot) return true;
    return false;
}

}  // namespace framework::MyUITools
