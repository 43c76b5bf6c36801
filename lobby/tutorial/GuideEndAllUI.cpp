/*
 * Runs the closing step as a chain of delayed callbacks: Start sends the frame to the card, its
 * arrival unlocks the card and shows the bubble, and a timer brings in Next. Next swaps the texts
 * and starts the timer for OK, which ends the step and hands the stored action to
 * GuideFrame::EndAfter. Both buttons share one flag that blocks repeated taps.
 */
#include "lobby/tutorial/GuideEndAllUI.h"

#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/sound/SoundManager.h"
#include "lobby/main/LobbyPanel.h"
#include "lobby/main/StageCardItem.h"
#include "lobby/tutorial/GuideFrame.h"
#include "lobby/tutorial/GuideManager.h"

namespace lobby {

void GuideEndAllUI::Start() {
    FindObjs();
    LobbyPanel* lobby = LobbyPanel::Current();
    StageCardItem* card = lobby ? lobby->GetStageCardItem(kStageCard) : nullptr;
    // Without a card or a frame the overlay removes itself before any step is reported as ended.
    if (!card || !_hollowOutTf) {
        engine::Log::Warning("tutorial: no second stage card to point at");
        engine::Object::Destroy(gameObject());
        return;
    }
    GuideFrame::SetShown(_arrow, false);
    onHightClickEvent = [] {};
    GuideFrame::SetShown(_showText, false);
    anim = GuideFrame::AnimationOf(_showText);
    // The move may finish after either object is gone, so both are held as Refs. A vanished card
    // skips the unlock, but the bubble still appears.
    GuideFrame::MoveOnto(&_hollowOutTf->gameObject()->Rect(), &card->gameObject()->Rect(),
                         [self = engine::MakeRef(this), ref = engine::MakeRef(card)] {
                             GuideEndAllUI* live = self.Get();
                             if (!live) return;
                             if (StageCardItem* target = ref.Get()) target->ShowUnLock();
                             live->OnFrameArrived();
                         });
}

void GuideEndAllUI::OnFrameArrived() {
    GuideFrame::ShowBubble(_showText, anim);
    // Button events are connected here and not in Start, so that taps during the frame's travel
    // have no handler.
    InitUIEvent();
    GuideFrame::After(this, kNextSeconds, [this] { PopIn(_nextBtn, _nextBtnImage); });
}

void GuideEndAllUI::PopIn(engine::Button* button, engine::Image* image) {
    GuideFrame::SetShown(button ? button->gameObject() : nullptr, true);
    if (!image) return;
    engine::RectTransform& rect = image->gameObject()->Rect();
    // The layout's own scale is read before it is zeroed, because it is the tween's end value.
    // Calling this again during the pop would take the half-grown scale as the final one.
    const engine::Vector2 own = rect.LocalScale();
    rect.SetLocalScale({0, 0});
    engine::Tweens::Scale(&rect, own, kPopSeconds).SetEase(engine::Ease::OutBack);
}

void GuideEndAllUI::OnNextBtnClick() {
    if (!onceClickJustWaitSolvtion) return;
    // The flag stays down until OK pops in, then goes up again so that the same check admits one
    // tap on OK.
    onceClickJustWaitSolvtion = false;
    framework::SoundManager::Instance()->TryPlayClickEffect();
    GuideFrame::SetShown(_endFristText ? _endFristText->gameObject() : nullptr, false);
    GuideFrame::SetShown(_nextBtn ? _nextBtn->gameObject() : nullptr, false);
    GuideFrame::SetShown(_endOfText ? _endOfText->gameObject() : nullptr, true);
    GuideFrame::After(this, GuideFrame::kEndSeconds, [this] {
        PopIn(_okBtn, _okBtnImage);
        onceClickJustWaitSolvtion = true;
    });
}

void GuideEndAllUI::OnOkBtnClick() {
    if (!onceClickJustWaitSolvtion) return;
    onceClickJustWaitSolvtion = false;
    framework::SoundManager::Instance()->TryPlayClickEffect();
    GuideFrame::HideBubble(anim);
    GuideManager::Instance()->EndGuideStepBackID(6);
    GuideFrame::EndAfter(this, std::move(onHightClickEvent));
}

}  // namespace lobby
