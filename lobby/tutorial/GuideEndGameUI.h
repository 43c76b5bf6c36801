#pragma once
// Tutorial step 4: the bingo bubble over the first round. Its OK button appears 0.5 s after the
// bubble and is taken once: the step ends and, 0.5 s later, the play screen's action (on to
// the summary) runs and the overlay goes. The OK picture inside the bubble does nothing.
#include <functional>

#include "lobby/tutorial/GuideEndGameUICtrl_Base.h"

namespace engine {
class Animation;
}

namespace lobby {

class GuideEndGameUI : public GuideEndGameUICtrl_Base {
public:
    std::function<void()> onHightClickEvent;
    engine::Animation* anim = nullptr;
    bool onceClickJustWaitSolvtion = true;

    void StartGuide(std::function<void()> onHightClickEvent);

    void OnOkImageClick() override {}
    void OnOkBtnClick() override;

private:
    void ShowOk(bool shown);
};

}  // namespace lobby
