/*
 * Gives the popup its widget pointers and close handler; a derived panel calls FindObjs to fill
 * the pointers and then InitUIEvent to wire the click.
 */
#pragma once
// Widget binder of the level-up popup (layout "Prefabs/UIPanel/UpgradePanel").
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class UpgradePanelCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<UpgradePanelCtrl_Base>& Binder();

    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    virtual void OnButtonCloseClick() {}

    // Null until FindObjs has run, so code that writes to these widgets checks them first.
    engine::Text* _text_newLv = nullptr;
    engine::Text* _text_chips = nullptr;
    engine::Image* _powerUps_Icon1 = nullptr;
    engine::Image* _powerUps_Icon2 = nullptr;
    engine::Text* _powerUps_Text1 = nullptr;
    engine::Text* _powerUps_Text2 = nullptr;
    engine::Button* _buttonClose = nullptr;
};

}  // namespace lobby
