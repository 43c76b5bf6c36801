#include "lobby/tutorial/GuideHintGamePanelUI.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "lobby/tutorial/GuideFrame.h"
#include "lobby/tutorial/GuideManager.h"

namespace lobby {

void GuideHintGamePanelUI::FirstStart() {
    started_ = true;
    FindObjs();
    InitUIEvent();
    GuideFrame::SetShown(_showText, false);
    anim = GuideFrame::AnimationOf(_showText);
    GuideFrame::ShowBubble(_showText, anim);
}

void GuideHintGamePanelUI::StartGuide(engine::RectTransform* leCellTf, std::function<void()> action) {
    if (!started_) FirstStart();
    onHightClickEvent = std::move(action);
    if (leCellTf && _hollowOutTf) GuideFrame::PlaceOn(&_hollowOutTf->gameObject()->Rect(), leCellTf);
    if (leCellTf && _arrow) PointArrowAt(*leCellTf);
    onceClickJustWaitSolvtion = true;
}

// The arrow goes to the cell's height, and just left of it: card 0 is not in the same place on
// every card page, so a fixed column would point at another card.
void GuideHintGamePanelUI::PointArrowAt(const engine::RectTransform& cell) {
    engine::Vector2 corners[4];
    cell.GetWorldCorners(corners);
    const engine::Vector2 centre = GuideFrame::CentreOf(cell);
    const engine::Vector2 scale = _arrow->Rect().LossyScale();
    _arrow->Rect().SetPosition({corners[0].x - kArrowGap * scale.x, centre.y});
}

void GuideHintGamePanelUI::OnHollowOutTfClick() {
    if (!onceClickJustWaitSolvtion) return;
    onceClickJustWaitSolvtion = false;
    if (!_showText || !_showText->ActiveSelf()) {
        RunAction();
        return;
    }
    GuideFrame::HideBubble(anim);
    GuideFrame::After(this, GuideFrame::kEndSeconds, [this] {
        GuideFrame::SetShown(_showText, false);
        RunAction();
    });
}

void GuideHintGamePanelUI::RunAction() {
    // The action may point the overlay at the next cell, which sets a new one.
    auto action = std::move(onHightClickEvent);
    onHightClickEvent = {};
    if (action) action();
}

void GuideHintGamePanelUI::EndThisGuide() {
    GuideManager::Instance()->EndGuideStepBackID(3);
    engine::Object::Destroy(gameObject());
}

}  // namespace lobby
