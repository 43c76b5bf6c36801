/*
 * Gives the card highlight its widget fields and two separate set-up calls, so that a subclass can
 * find its nodes first and connect the click later.
 */
#pragma once
// Widget binder of the first stage card's highlight (layout "Prefabs/Guide/GuideHintLobbyUI").
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class GuideHintLobbyUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<GuideHintLobbyUICtrl_Base>& Binder();

    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    virtual void OnHollowOutTfClick() {}

    // The three pointers are null until FindObjs has run.
    engine::Button* _hollowOutTf = nullptr;
    engine::GameObject* _arrow = nullptr;
    engine::GameObject* _showText = nullptr;
};

}  // namespace lobby
