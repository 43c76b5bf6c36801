#pragma once
// Tutorial step 5, on the round summary: the frame travels onto the top bar's power-up counter
// with a bubble, then onto the chips counter with another. "ClickBtn" (the whole screen, taken
// only 0.5 s after each bubble shows) moves the tour on; its second tap ends the step and runs
// the summary's end action 0.5 s later (its buttons). A tap on the frame itself does nothing,
// so the summary always gets its buttons back.
#include <functional>

#include "engine/Object.h"
#include "lobby/tutorial/GuideHintShopUICtrl_Base.h"

namespace engine {
class Animation;
}

namespace lobby {

class TopBar;

class GuideHintShopUI : public GuideHintShopUICtrl_Base {
public:
    engine::Animation* aimaChips = nullptr;
    engine::Animation* aimaPower = nullptr;
    std::function<void()> onHightClickEvent;
    std::function<void()> overGuideUI;
    engine::Ref<TopBar> currentTopBar;
    int id = 0;
    bool onceClickJustWaitSolvtion = true;

    void InitBase(std::function<void()> overGuideUI);
    // Starts the tour on the given top bar; false (nothing started) without its counters.
    bool StartShowPowerUps(TopBar* topBar);

    void OnHollowOutTfClick() override {}
    void OnClickBtnClick() override;

private:
    void OnPowerArrived();
    void HidePowerBubble();
    void StartChips();
    void OnChipsArrived();
    void HideChipsBubble();
    void EndTour();
    void SetClickable(bool on);
    bool initialised_ = false;
};

}  // namespace lobby
