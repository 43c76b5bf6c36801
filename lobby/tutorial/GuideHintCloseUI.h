#pragma once
// The one-time hint on a close button (the tips screen's close button, the summary's Lobby
// button). It does not darken the screen: a glowing frame travels onto the button and an arrow
// points at it. The frame takes a tap at once, even while it moves: the tap runs the button's
// action once and the hint goes. A hint whose button is gone or hidden goes too.
#include <functional>

#include "engine/Object.h"
#include "lobby/tutorial/GuideHintCloseUICtrl_Base.h"

namespace engine {
class RectTransform;
}

namespace lobby {

class GuideHintCloseUI : public GuideHintCloseUICtrl_Base {
public:
    // Its Update watches its target's activation (which marks the frame dirty).
    GuideHintCloseUI() { AsksForItsFrames(); }

    // Points the hint at hitAnim; closeEvent runs once when the frame is tapped; showPowerArrow
    // picks the arrow ("GuideArrowPower", else "Arrow_Image").
    void StartShowHintClose(engine::RectTransform* hitAnim, std::function<void()> closeEvent, bool showPowerArrow);

protected:
    void Update() override;

private:
    void OnFrameTapped();
    std::function<void()> closeEvent_;
    engine::Ref<engine::GameObject> target_;
    bool started_ = false;
};

}  // namespace lobby
