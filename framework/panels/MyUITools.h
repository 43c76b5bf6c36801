#pragma once
// Markers on layout nodes that describe, for the widget-binder generator, which nodes become
// fields and handlers of a binder class. At run time they only carry data.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace framework::MyUITools {

enum class UIType : int32_t {
    UIRoot = 0, Transform = 1, Image = 2, Button = 3, Text = 4, Toggle = 5, Slider = 6, InputField = 7,
    ScrollRect = 8, RawImage = 9, Scrollbar = 10, Dropdown = 11, MultiItem = 12,
};

class UITypeSign : public engine::Component {
public:
    UIType Type = UIType::Transform;
    bool IsAddFunction = true;
    std::string BaseClass;
    std::string NameSpace;
    std::string ClassName;
    bool IsPublic = false;
    std::string FindObjsName;
    std::string InitUIEventName;

    // Reads the fields by name; "Type" by number or by kind name. Bad values keep defaults.
    void ApplyProperties(const nlohmann::json& properties) override;
};

class MUTC {
public:
    static inline const std::array<UIType, 7> needAddFunTypes = {UIType::Button,     UIType::Toggle,    UIType::Slider,
                                                                 UIType::InputField, UIType::ScrollRect, UIType::Scrollbar,
                                                                 UIType::Dropdown};
    static inline const std::array<UIType, 2> needSetBaseClassTypes = {UIType::UIRoot, UIType::MultiItem};

    // True when some marker is a UIRoot; false for none.
    static bool CheckObjIsSignRootObj(const std::vector<const UITypeSign*>& signs);
};

}  // namespace framework::MyUITools
