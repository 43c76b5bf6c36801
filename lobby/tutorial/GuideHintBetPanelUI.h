#pragma once
// Tutorial step 2: the frame travels onto the bet screen's Play button and a bubble explains
// it. The tap on the frame (taken once, only after the frame has arrived) ends the step and,
// 0.5 s later, presses Play on the bet screen if the player is still on it.
#include <functional>

#include "lobby/tutorial/GuideHintBetPanelUICtrl_Base.h"

namespace engine {
class Animation;
}

namespace lobby {

class GuideHintBetPanelUI : public GuideHintBetPanelUICtrl_Base {
public:
    std::function<void()> onHightClickEvent;
    engine::Animation* anim = nullptr;
    bool onceClickJustWaitSolvtion = true;

    void OnHollowOutTfClick() override;

protected:
    void Start() override;

private:
    void OnFrameArrived();
};

}  // namespace lobby
