#pragma once
// A glow of the level-up layout that starts hidden. Layout property: "imageRtf" (node path).
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"

namespace screens {

class UpgradeOutLight : public engine::Component {
public:
    engine::Ref<engine::Image> imageRtf;
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Awake() override;
};

}  // namespace screens
