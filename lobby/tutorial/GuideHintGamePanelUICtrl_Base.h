/*
 * Holds the widget pointers and the click entry point that the binder works on, so a subclass adds
 * only behaviour; FindObjs has to run before the pointers are used.
 */
#pragma once
// Widget binder of the guided daubs' cell highlight (layout "Prefabs/Guide/GuideHintGamePanelUI").
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class GuideHintGamePanelUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<GuideHintGamePanelUICtrl_Base>& Binder();

    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    // Empty by default; the binder calls it virtually.
    virtual void OnHollowOutTfClick() {}

    engine::Button* _hollowOutTf = nullptr;
    engine::GameObject* _arrow = nullptr;
    engine::GameObject* _showText = nullptr;
};

}  // namespace lobby
