#pragma once
// One node of a parsed layout file (the format is in engine/Layout.h): its placement, its
// components' properties as read, and its children. Shared by the layout asset and every object
// built from it.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine {

struct LayoutComponent {
    std::string type;
    nlohmann::json properties;  // the whole component object, "type" included
};

struct LayoutNode {
    std::string name;
    bool active = true;
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100.0f, 100.0f};
    Vector2 scale{1.0f, 1.0f};
    float rotation = 0.0f;
    std::vector<LayoutComponent> components;
    std::vector<std::shared_ptr<const LayoutNode>> children;
};

}  // namespace engine
