/*
 * Shows a single line of text in a box that slides in and out. Start wires the button and takes
 * the canvas group before OnEnter, which needs it to make the box visible. Input is turned on when
 * the slide in ends and off before the slide out begins, so the box takes no input while leaving.
 */
#include "lobby/meta/MsgBoxPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "framework/panels/UIManager.h"
#include "lobby/meta/PanelSlide.h"

namespace lobby {

const framework::CtrlBinder<MsgBoxPanel>& MsgBoxPanel::Binder() {
    static const auto binder = framework::CtrlBinder<MsgBoxPanel>("MsgBoxPanel", "Prefabs/UIPanel/MsgBoxPanel")
                                   .Node(&MsgBoxPanel::uiTransContent, "Content")
                                   .Node(&MsgBoxPanel::uiTextInfo, "Content/Info")
                                   .Click(&MsgBoxPanel::closeBtn, "Content/CloseBtn", &MsgBoxPanel::OnClickCloseBtn);
    return binder;
}

void MsgBoxPanel::Awake() { Binder().FindObjs(*this, *gameObject()); }

void MsgBoxPanel::Start() {
    Binder().InitUIEvent(*this);
    canvasGroup = PanelSlide::TakeCanvasGroup(canvasGroup, *gameObject());
    OnEnter();
}

void MsgBoxPanel::OnEnter() {
    if (canvasGroup) canvasGroup->SetAlpha(1);
    // The callback runs after the slide, so it reaches the box through a checked reference, not a
    // bare this.
    PanelSlide::SlideIn(uiTransContent, [self = engine::MakeRef(this)] {
        if (MsgBoxPanel* live = self.Get()) live->EnterAnimComplete();
    });
}

void MsgBoxPanel::EnterAnimComplete() {
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(true);
}

void MsgBoxPanel::OnDestroyAnimDidStart() {
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(false);
    // OnExitAnimDidFinish waits for the end of the slide, so the box is still there while it
    // moves.
    PanelSlide::SlideOut(uiTransContent, [self = engine::MakeRef(this)] {
        if (MsgBoxPanel* live = self.Get()) live->OnExitAnimDidFinish();
    });
}

void MsgBoxPanel::OnDestroy() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

void MsgBoxPanel::OnClickCloseBtn() { framework::UIManager::Instance()->PopPanel(); }

void MsgBoxPanel::Delegate_FillInfo(const framework::KeyValuesUpdate* kv) {
    if (!uiTextInfo || !kv) return;
    // A payload of another type yields null here and leaves the current text alone.
    if (const auto* text = kv->ValuesAs<std::string>()) uiTextInfo->SetText(*text);
}

}  // namespace lobby
