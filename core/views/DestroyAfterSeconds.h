#pragma once
// Destroys its object a set time after the object first becomes active (rising texts and icons,
// whose rise is their own animation). Layout property: "seconds" (default 1).
#include "engine/Component.h"

namespace core {

class DestroyAfterSeconds : public engine::Component {
public:
    float seconds = 1.0f;
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Start() override;
};

}  // namespace core
