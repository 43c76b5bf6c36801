/*
 * Keeps the widgets of both tour stops side by side in one panel, so a subclass can switch from
 * one stop to the next without opening another layout.
 */
#pragma once
// Widget binder of the tour of the top bar's counters (layout "Prefabs/Guide/GuideHintShopUI").
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class GuideHintShopUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<GuideHintShopUICtrl_Base>& Binder();

    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    // Both handlers do nothing by default and are virtual, so the binder's click routes end in the
    // subclass's overrides.
    virtual void OnHollowOutTfClick() {}
    virtual void OnClickBtnClick() {}

    engine::Button* _hollowOutTf = nullptr;
    engine::Button* _clickBtn = nullptr;
    engine::GameObject* _showPowerText = nullptr;
    engine::GameObject* _guideArrowPower = nullptr;
    engine::GameObject* _showChipsText = nullptr;
    engine::GameObject* _arrowChips = nullptr;
    engine::GameObject* _guideArrowChips = nullptr;
};

}  // namespace lobby
