#pragma once
// A floating text (panel FlyText, "Prefabs/FlyText") shown at a rectangle's position: its child
// "TextInfo" shows the value; 0.25 s later halfEvent runs, 1 s after the start overEvent runs
// and the text is removed (both on the frame scheduler). Any motion comes from its layout.
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class RectTransform;
}

namespace screens {

class FlyText : public engine::Component {
public:
    static constexpr float kHalfSeconds = 0.25f;
    static constexpr float kOverSeconds = 1.0f;

    static FlyText* ShowFlyText(const engine::RectTransform* stayPos, const std::string& showValue,
                                std::function<void()> halfEvent, std::function<void()> overEvent);
    void StartShow(const std::string& showValue, std::function<void()> halfEvent, std::function<void()> overEvent);
};

}  // namespace screens
