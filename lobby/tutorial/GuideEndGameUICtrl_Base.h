/*
 * Holds the bingo bubble's widgets and empty click handlers; FindObjs has to run before the fields
 * are read, and InitUIEvent connects the handlers that a derived class overrides.
 */
#pragma once
// Widget binder of the bingo bubble (layout "Prefabs/Guide/GuideEndGameUI").
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class GuideEndGameUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<GuideEndGameUICtrl_Base>& Binder();

    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    virtual void OnOkImageClick() {}
    virtual void OnOkBtnClick() {}

    engine::GameObject* _texBox = nullptr;
    engine::Button* _okImage = nullptr;
    engine::Button* _okBtn = nullptr;
};

}  // namespace lobby
