/*
 * Shows the bingo bubble, holds back its OK controls for 0.5 s and lets one tap end the step. The
 * caller's action is stored by StartGuide and moved into GuideFrame::EndAfter on that tap.
 */
#include "lobby/tutorial/GuideEndGameUI.h"

#include "framework/sound/SoundManager.h"
#include "lobby/start/AnimationExtent.h"
#include "lobby/tutorial/GuideFrame.h"
#include "lobby/tutorial/GuideManager.h"

namespace lobby {

void GuideEndGameUI::StartGuide(std::function<void()> action) {
    FindObjs();
    InitUIEvent();
    onHightClickEvent = std::move(action);
    // The clip sits on the view's own node here, so hiding the bubble plays the whole overlay out.
    anim = GuideFrame::AnimationOf(gameObject());
    WelcomeUI::AnimationExtent::ReserverPlay(anim);
    ShowOk(false);
    GuideFrame::After(this, GuideFrame::kEndSeconds, [this] { ShowOk(true); });
}

void GuideEndGameUI::ShowOk(bool shown) {
    GuideFrame::SetShown(_okBtn ? _okBtn->gameObject() : nullptr, shown);
    GuideFrame::SetShown(_okImage ? _okImage->gameObject() : nullptr, shown);
}

void GuideEndGameUI::OnOkBtnClick() {
    if (!onceClickJustWaitSolvtion) return;
    // Not raised again, since the overlay is destroyed once the action has run.
    onceClickJustWaitSolvtion = false;
    framework::SoundManager::Instance()->TryPlayClickEffect();
    GuideFrame::HideBubble(anim);
    GuideManager::Instance()->EndGuideStepBackID(4);
    GuideFrame::EndAfter(this, std::move(onHightClickEvent));
}

}  // namespace lobby
