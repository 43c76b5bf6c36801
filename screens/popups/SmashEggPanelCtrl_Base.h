/*
 * Declares the widgets of the golden-egg screen and two button handlers that do nothing until a
 * derived class overrides them. FindObjs has to run before the pointers are used, and InitUIEvent
 * after it, since the events belong to the buttons it found.
 */
#pragma once
// Widget binder of the golden-egg screen (layout "Prefabs/UIPanel/SmashEggPanel").
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace screens {

class SmashEggPanelCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<SmashEggPanelCtrl_Base>& Binder();

    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    virtual void OnCloseBtnClick() {}
    virtual void OnOpenBtnClick() {}

    // Null until FindObjs has run.
    engine::Button* _closeBtn = nullptr;
    engine::GameObject* _close = nullptr;
    engine::GameObject* _open = nullptr;
    engine::GameObject* _animStartPos = nullptr;
    engine::GameObject* _coin = nullptr;
    engine::Text* _text_CoinNum = nullptr;
    engine::GameObject* _chips = nullptr;
    engine::Text* _text_ChipsNum = nullptr;
    engine::Button* _openBtn = nullptr;
    engine::GameObject* _topBarAddto = nullptr;
};

}  // namespace screens
