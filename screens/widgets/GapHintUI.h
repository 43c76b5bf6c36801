#pragma once
// A short hint played by its layout's animation ("CommonTools/GapHintUI"). Two animation events
// call back: OnAnimWillEnd runs onWillOverShow, OnAnimEnd runs onOverShow and removes the hint.
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace screens {

class GapHintUI : public engine::Component {
public:
    static inline const std::string resPath = "CommonTools/GapHintUI";

    std::function<void()> onWillOverShow;
    std::function<void()> onOverShow;

    // Makes the hint under parent with the two callbacks; null when the layout is missing.
    static GapHintUI* ShowRestAdsUICtrl(engine::GameObject* parent, std::function<void()> onWillOverShow,
                                        std::function<void()> onOverShow);
    void OnAnimWillEnd();
    void OnAnimEnd();

protected:
    void Awake() override;
};

}  // namespace screens
