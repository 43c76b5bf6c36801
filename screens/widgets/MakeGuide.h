#pragma once
// A holder of tutorial references set in a layout: each GuideUI names a view object and that
// object's path in its hierarchy. It has no behaviour.
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace screens {

struct GuideUI {
    engine::Ref<engine::GameObject> go;
    std::string hierarchyPath;
    GuideUI(engine::GameObject* go_, std::string hierarchyPath_) : go(go_), hierarchyPath(std::move(hierarchyPath_)) {}
};

class MakeGuide : public engine::Component {
public:
    static constexpr size_t kMaxEntries = 256;
    // Layout: "guideList": [{"go": "node/path", "hierarchyPath": "text"}, ...].
    std::vector<GuideUI> guideList;
    void ApplyProperties(const nlohmann::json& properties) override;
};

}  // namespace screens
