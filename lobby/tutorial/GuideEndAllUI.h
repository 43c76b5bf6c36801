#pragma once
// Tutorial step 6, the closing message in the lobby: the frame travels onto the second stage
// card, which is unlocked as soon as the frame arrives; a bubble says so. Its Next button pops
// in 1.5 s later and turns to the second text, whose OK button pops in 0.5 s after that; OK
// ends the tour (step 7) and the overlay goes 0.5 s later. Each button is taken once.
#include <functional>

#include "lobby/tutorial/GuideEndAllUICtrl_Base.h"

namespace engine {
class Animation;
class Image;
}  // namespace engine

namespace lobby {

class GuideEndAllUI : public GuideEndAllUICtrl_Base {
public:
    // The stage card this step unlocks and points at.
    static constexpr int kStageCard = 1;
    static constexpr float kNextSeconds = 1.5f;
    static constexpr float kPopSeconds = 0.4f;

    std::function<void()> onHightClickEvent;
    engine::Animation* anim = nullptr;
    bool onceClickJustWaitSolvtion = true;

    void OnHollowOutTfClick() override {}
    void OnOkBtnClick() override;
    void OnNextBtnClick() override;
    // Kept for the layout's text hooks; the texts are the layout's own.
    void ShowTextInfo() {}

protected:
    void Start() override;

private:
    void OnFrameArrived();
    void PopIn(engine::Button* button, engine::Image* image);
};

}  // namespace lobby
