/*
 * Points a frame and one of two arrows at a button and removes itself after a tap or when that
 * button disappears. StartShowHintClose does the setup and sets started_, which lets Update begin
 * watching the target. The stored action is used up by the tap; if the target vanishes first, it
 * is dropped unrun.
 */
#include "lobby/tutorial/GuideHintCloseUI.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "lobby/tutorial/GuideFrame.h"

namespace lobby {

void GuideHintCloseUI::StartShowHintClose(engine::RectTransform* hitAnim, std::function<void()> closeEvent,
                                          bool showPowerArrow) {
    FindObjs();
    if (!hitAnim || !_hollowOutTf) {
        engine::Object::Destroy(gameObject());
        return;
    }
    started_ = true;
    target_ = engine::MakeRef(hitAnim->gameObject());
    closeEvent_ = std::move(closeEvent);
    const engine::Vector2 at = GuideFrame::CentreOf(*hitAnim);
    // Both arrows are placed and hidden up front; the arrival callback shows the chosen one.
    for (engine::GameObject* arrow : {_guideArrowPower, _arrow_Image}) {
        if (!arrow) continue;
        arrow->Rect().SetPosition(at);
        GuideFrame::SetShown(arrow, false);
    }
    // Subscribed before the move starts, separately from the binder, whose handler for this button
    // is empty in this class.
    _hollowOutTf->onClick.Add(engine::Delegate<void()>::Bind(this, &GuideHintCloseUI::OnFrameTapped));
    GuideFrame::MoveOnto(&_hollowOutTf->gameObject()->Rect(), hitAnim,
                         [self = engine::MakeRef(this), showPowerArrow] {
                             GuideHintCloseUI* live = self.Get();
                             if (!live) return;
                             GuideFrame::SetShown(showPowerArrow ? live->_guideArrowPower : live->_arrow_Image, true);
                             live->InitUIEvent();
                         });
}

void GuideHintCloseUI::OnFrameTapped() {
    // The action is moved out and the member cleared before the call, so a second tap reaching
    // this method finds nothing to run.
    auto action = std::move(closeEvent_);
    closeEvent_ = {};
    if (action) action();
    engine::Object::Destroy(gameObject());
}

void GuideHintCloseUI::Update() {
    // Before setup target_ is empty, and without this check the hint would destroy itself on its
    // first update.
    if (!started_) return;
    const engine::GameObject* target = target_.Get();
    if (!target || !target->ActiveInHierarchy()) engine::Object::Destroy(gameObject());
}

}  // namespace lobby
