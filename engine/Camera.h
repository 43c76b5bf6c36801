#pragma once
// An orthographic camera stand-in: the half height of the view in world units. The UI kit draws
// in screen space and the game shows nothing in world space, so no renderer reads it yet; it is
// here for the components that keep it fitted to the screen.
// Layout properties: {"type": "Camera", "orthographicSize": 3.75}
#include "engine/Component.h"

namespace engine {

class Camera : public Component {
public:
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    void ApplyProperties(const nlohmann::json& properties) override;

private:
    float orthographicSize_ = 3.75f;
};

}  // namespace engine
