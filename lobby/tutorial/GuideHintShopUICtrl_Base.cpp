/*
 * Maps the tour's layout to fields once for all instances, with separate click routes for the
 * frame and for the button that moves the tour on. Paths with slashes name nested nodes: the
 * arrows sit under their bubbles, so hiding a bubble's node hides its arrow too.
 */
#include "lobby/tutorial/GuideHintShopUICtrl_Base.h"

namespace lobby {

using Base = GuideHintShopUICtrl_Base;

const framework::CtrlBinder<Base>& Base::Binder() {
    static const auto binder = framework::CtrlBinder<Base>("GuideHintShopUICtrl_Base", "Prefabs/Guide/GuideHintShopUI")
                                   .Click(&Base::_hollowOutTf, "HollowOutTf", &Base::OnHollowOutTfClick)
                                   .Click(&Base::_clickBtn, "ClickBtn", &Base::OnClickBtnClick)
                                   .Node(&Base::_showPowerText, "ShowPowerText")
                                   .Node(&Base::_guideArrowPower, "ShowPowerText/GuideArrowPower")
                                   .Node(&Base::_showChipsText, "ShowChipsText")
                                   .Node(&Base::_arrowChips, "ShowChipsText/ArrowChips")
                                   .Node(&Base::_guideArrowChips, "ShowChipsText/ArrowChips/GuideArrowChips");
    return binder;
}

}  // namespace lobby
