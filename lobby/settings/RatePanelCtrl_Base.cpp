/*
 * Ties the two buttons of the rate prompt's layout to virtual handlers, which RatePanel overrides,
 * through one binder built on the first call and then shared.
 */
#include "lobby/settings/RatePanelCtrl_Base.h"

namespace lobby {

const framework::CtrlBinder<RatePanelCtrl_Base>& RatePanelCtrl_Base::Binder() {
    using Self = RatePanelCtrl_Base;
    static const auto binder = framework::CtrlBinder<Self>("RatePanelCtrl_Base", "Prefabs/UIPanel/RatePanel")
                                   .Click(&Self::_btn_no, "Content/btn_no", &Self::OnBtn_noClick)
                                   .Click(&Self::_btn_confirm, "Content/btn_confirm", &Self::OnBtn_confirmClick);
    return binder;
}

}  // namespace lobby
