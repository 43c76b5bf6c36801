#pragma once
// Developer aid: while the pointer is held, moves moveInfo along its own vertical axis by the
// pointer's vertical movement x speed x the frame time (and writes that amount to the
// developer log). Layout properties: "moveInfo" (node path), "speed".
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace screens {

class GetAxis : public engine::Component {
public:
    engine::Ref<engine::RectTransform> moveInfo;
    float speed = 100.0f;
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Update() override;

private:
    engine::Vector2 lastPointer_;
    bool held_ = false;
};

}  // namespace screens
