/*
 * Holds the widget fields and empty click handlers that the closing step builds on. The derived
 * class calls FindObjs first to fill the fields, then InitUIEvent when taps may be taken.
 */
#pragma once
// Widget binder of the closing message (layout "Prefabs/Guide/GuideEndAllUI").
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class GuideEndAllUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<GuideEndAllUICtrl_Base>& Binder();

    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    // Empty defaults let a derived class override just the clicks it cares about.
    virtual void OnHollowOutTfClick() {}
    virtual void OnOkBtnClick() {}
    virtual void OnNextBtnClick() {}

    // Null until FindObjs runs, and users check for null even afterwards.
    engine::Button* _hollowOutTf = nullptr;
    engine::GameObject* _arrow = nullptr;
    engine::GameObject* _showText = nullptr;
    engine::Text* _endFristText = nullptr;
    engine::Text* _endOfText = nullptr;
    engine::Button* _okBtn = nullptr;
    engine::Image* _okBtnImage = nullptr;
    engine::Button* _nextBtn = nullptr;
    engine::Image* _nextBtnImage = nullptr;
};

}  // namespace lobby
