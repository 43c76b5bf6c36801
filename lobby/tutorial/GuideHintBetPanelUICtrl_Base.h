/*
 * Holds the bet hint's frame button and bubble node, both null until FindObjs runs; InitUIEvent is
 * separate so that the derived class can delay taps until the frame has arrived.
 */
#pragma once
// Widget binder of the Play button's highlight (layout "Prefabs/Guide/GuideHintBetPanelUI").
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class GuideHintBetPanelUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<GuideHintBetPanelUICtrl_Base>& Binder();

    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    virtual void OnHollowOutTfClick() {}

    engine::Button* _hollowOutTf = nullptr;
    engine::GameObject* _showText = nullptr;
};

}  // namespace lobby
