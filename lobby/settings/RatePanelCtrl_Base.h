#pragma once
// Widget binder of the rate prompt ("Prefabs/UIPanel/RatePanel"): the no and rate buttons.
#include "engine/ui/Button.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class RatePanelCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<RatePanelCtrl_Base>& Binder();

    engine::Button* _btn_no = nullptr;
    engine::Button* _btn_confirm = nullptr;

    virtual void OnBtn_noClick() {}
    virtual void OnBtn_confirmClick() {}

protected:
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }
};

}  // namespace lobby
