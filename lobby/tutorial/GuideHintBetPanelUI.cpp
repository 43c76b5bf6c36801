#include "lobby/tutorial/GuideHintBetPanelUI.h"

#include "engine/Log.h"
#include "lobby/tutorial/GuideFrame.h"
#include "lobby/tutorial/GuideManager.h"
#include "screens/bet/BetPanel.h"

namespace lobby {

void GuideHintBetPanelUI::Start() {
    FindObjs();
    GuideFrame::SetShown(_showText, false);
    screens::BetPanel* bet = screens::BetPanel::instance.Get();
    engine::RectTransform* play = bet ? bet->PlayBtn() : nullptr;
    if (!play || !_hollowOutTf) {
        // The player has left the bet screen: the step stays due for the next one.
        engine::Log::Warning("tutorial: no bet screen to point at");
        engine::Object::Destroy(gameObject());
        return;
    }
    // The bet screen is looked up again when the tap's action runs: a screen left meanwhile is
    // not touched.
    onHightClickEvent = [] {
        if (screens::BetPanel* live = screens::BetPanel::instance.Get()) live->PlayBingoFromGuide();
    };
    anim = GuideFrame::AnimationOf(_showText);
    GuideFrame::MoveOnto(&_hollowOutTf->gameObject()->Rect(), play, [self = engine::MakeRef(this)] {
        if (GuideHintBetPanelUI* live = self.Get()) live->OnFrameArrived();
    });
}

void GuideHintBetPanelUI::OnFrameArrived() {
    GuideFrame::ShowBubble(_showText, anim);
    InitUIEvent();
}

void GuideHintBetPanelUI::OnHollowOutTfClick() {
    if (!onceClickJustWaitSolvtion) return;
    onceClickJustWaitSolvtion = false;
    GuideFrame::HideBubble(anim);
    GuideManager::Instance()->EndGuideStepBackID(2);
    GuideFrame::EndAfter(this, std::move(onHightClickEvent));
}

}  // namespace lobby
