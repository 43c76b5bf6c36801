#pragma once
// Tutorial step 1: the frame travels onto the lobby's first stage card, then a bubble and an
// arrow point at it. The tap on the frame (taken once, only after the frame has arrived) ends
// the step and, 0.5 s later, taps the card itself, which opens the stage's bet screen.
#include <functional>

#include "lobby/tutorial/GuideHintLobbyUICtrl_Base.h"

namespace engine {
class Animation;
}

namespace lobby {

class GuideHintLobbyUI : public GuideHintLobbyUICtrl_Base {
public:
    // The stage card this step points at.
    static constexpr int kStageCard = 0;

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
