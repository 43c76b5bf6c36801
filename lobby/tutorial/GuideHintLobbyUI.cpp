/*
 * Points the tutorial at the lobby's first stage card and replaces the player's tap on it. Start
 * finds the card and sends the frame to it, the arrival shows the bubble and connects the click,
 * and the tap stores the progress before the card's own action runs.
 */
#include "lobby/tutorial/GuideHintLobbyUI.h"

#include "engine/Log.h"
#include "lobby/main/LobbyPanel.h"
#include "lobby/main/StageCardItem.h"
#include "lobby/tutorial/GuideFrame.h"
#include "lobby/tutorial/GuideManager.h"

namespace lobby {

void GuideHintLobbyUI::Start() {
    FindObjs();
    LobbyPanel* lobby = LobbyPanel::Current();
    StageCardItem* card = lobby ? lobby->GetStageCardItem(kStageCard) : nullptr;
    if (!card || !_hollowOutTf) {
        // Nothing to point at: the step stays due and the next lobby offers it again.
        engine::Log::Warning("tutorial: no first stage card to point at");
        engine::Object::Destroy(gameObject());
        return;
    }
    GuideFrame::SetShown(_arrow, false);
    GuideFrame::SetShown(_showText, false);
    // Holds a reference, not a pointer, because the action runs after a delay; if the card is gone
    // by then, nothing happens.
    onHightClickEvent = [ref = engine::MakeRef(card)] {
        if (StageCardItem* live = ref.Get()) live->DoClickStageCard();
    };
    anim = GuideFrame::AnimationOf(_showText);
    GuideFrame::MoveOnto(&_hollowOutTf->gameObject()->Rect(), &card->gameObject()->Rect(),
                         [self = engine::MakeRef(this)] {
                             if (GuideHintLobbyUI* live = self.Get()) live->OnFrameArrived();
                         });
}

void GuideHintLobbyUI::OnFrameArrived() {
    GuideFrame::ShowBubble(_showText, anim);
    GuideFrame::SetShown(_arrow, true);
    // Connected only now, so a tap during the frame's travel has no handler to reach.
    InitUIEvent();
}

void GuideHintLobbyUI::OnHollowOutTfClick() {
    if (!onceClickJustWaitSolvtion) return;
    onceClickJustWaitSolvtion = false;
    GuideFrame::HideBubble(anim);
    GuideManager::Instance()->EndGuideStepBackID(1);
    GuideFrame::EndAfter(this, std::move(onHightClickEvent));
}

}  // namespace lobby
