#pragma once
// Adapts the canvas to the screen's aspect ratio when it starts: narrower than 1334:750 scales
// by width, otherwise by height. With clearData every stored preference is deleted first.
#include "engine/Component.h"

namespace framework {

class CanvasTool : public engine::Component {
public:
    bool clearData = false;

    static bool IsNeedAdjust(int device_width, int device_height) {
        (void)device_width;
        (void)device_height;
        return true;
    }
    // The match value for a screen: 0 (width) below the reference aspect, else 1 (height).
    static float MatchFor(float width, float height);

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Start() override;
};

}  // namespace framework
