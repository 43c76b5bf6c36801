/*
 * Holds the close hint's frame button and two alternative arrow nodes, null until FindObjs runs;
 * the click handler is an empty virtual, so InitUIEvent adds no behaviour unless a derived class
 * overrides it.
 */
#pragma once
// Widget binder of the one-time close hint (layout "Prefabs/Guide/GuideHintCloseUI").
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class GuideHintCloseUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<GuideHintCloseUICtrl_Base>& Binder();

    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    virtual void OnHollowOutTfClick() {}

    engine::Button* _hollowOutTf = nullptr;
    engine::GameObject* _guideArrowPower = nullptr;
    engine::GameObject* _arrow_Image = nullptr;
};

}  // namespace lobby
