#pragma once
// Turns its object at a constant speed about the axis perpendicular to the screen (degrees per
// second; negative turns clockwise as seen on screen). Layout property: "speedRo".
#include "engine/Component.h"

namespace screens {

class RotationController : public engine::Component {
public:
    float speedRo = -30.0f;
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Update() override;
};

}  // namespace screens
