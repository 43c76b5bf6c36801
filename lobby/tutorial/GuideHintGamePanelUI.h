#pragma once
// Tutorial step 3: in the first round the play screen pauses on each of the four planned balls
// and points this overlay at the cell of card 0 that holds it. The frame is put on the cell at
// once and the arrow moves beside the cell; one tap on the frame runs the play screen's
// action (resume and daub the cell). The bubble goes with the first cell only: that tap hides
// it and runs the action 0.5 s later, the later taps run it at once.
#include <functional>

#include "lobby/tutorial/GuideHintGamePanelUICtrl_Base.h"

namespace engine {
class Animation;
class RectTransform;
}  // namespace engine

namespace lobby {

class GuideHintGamePanelUI : public GuideHintGamePanelUICtrl_Base {
public:
    // From the cell's left edge to the arrow's centre (the arrow points right).
    static constexpr float kArrowGap = 62.0f;

    std::function<void()> onHightClickEvent;
    engine::Animation* anim = nullptr;
    bool onceClickJustWaitSolvtion = true;

    // Points the overlay at a cell; onHightClickEvent runs once when the frame is tapped.
    void StartGuide(engine::RectTransform* leCellTf, std::function<void()> onHightClickEvent);
    // Ends step 3 (the stored step becomes 4) and destroys the overlay.
    void EndThisGuide();

    void OnHollowOutTfClick() override;

private:
    void FirstStart();
    void PointArrowAt(const engine::RectTransform& cell);
    void RunAction();
    bool started_ = false;
};

}  // namespace lobby
