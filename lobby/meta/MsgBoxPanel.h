#pragma once
// The one-line message box (layout "Prefabs/UIPanel/MsgBoxPanel"): slides in like the name
// editor; its button closes it. Delegate_FillInfo shows a text payload; no message is wired to
// it. Nothing in the game opens it.
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/managers/KeyValuesUpdate.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class MsgBoxPanel : public framework::BasePanel {
public:
    static const framework::CtrlBinder<MsgBoxPanel>& Binder();

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::RectTransform* uiTransContent = nullptr;
    engine::Text* uiTextInfo = nullptr;
    engine::Button* closeBtn = nullptr;

    void OnEnter();
    void EnterAnimComplete();
    void OnDestroyAnimDidStart();
    void OnClickCloseBtn();
    // Shows kv's value when it is a text; anything else changes nothing.
    void Delegate_FillInfo(const framework::KeyValuesUpdate* kv);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace lobby
