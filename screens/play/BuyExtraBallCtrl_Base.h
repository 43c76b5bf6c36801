/*
 * Ties the panel's fields and click handlers to node paths in its layout through one static
 * binder. FindObjs fills the pointers and InitUIEvent connects the clicks, in that order.
 */
#pragma once
// Widget binder of the extra-ball offer "Prefabs/UIPanel/BuyExtraBall".
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace screens {

class BuyExtraBallCtrl_Base : public framework::BasePanel {
public:
    engine::GameObject* _content = nullptr;
    engine::Button* _closeExtraUI = nullptr;
    engine::Button* _buyExtraBallBtn = nullptr;

    // Built on the first call and shared by all instances; it holds member pointers, not objects.
    static const framework::CtrlBinder<BuyExtraBallCtrl_Base>& Binder() {
        using B = BuyExtraBallCtrl_Base;
        static const auto binder = framework::CtrlBinder<B>("BuyExtraBallCtrl_Base", "Prefabs/UIPanel/BuyExtraBall")
            .Node(&B::_content, "Content")
            .Click(&B::_closeExtraUI, "Content/Bg/CloseExtraUI", &B::OnCloseExtraUIClick)
            .Click(&B::_buyExtraBallBtn, "Content/Bg/BuyExtraBallBtn", &B::OnBuyExtraBallBtnClick);
        return binder;
    }
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    // Empty defaults; the binder's member pointers dispatch virtually, so an override in the
    // derived panel receives the click.
    virtual void OnCloseExtraUIClick() {}
    virtual void OnBuyExtraBallBtnClick() {}
};

}  // namespace screens
