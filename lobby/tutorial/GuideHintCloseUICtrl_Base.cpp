/*
 * Maps the close hint's frame and its two arrows to the base class's fields, in a table built once
 * on first use and shared by its instances.
 */
#include "lobby/tutorial/GuideHintCloseUICtrl_Base.h"

namespace lobby {

using Base = GuideHintCloseUICtrl_Base;

const framework::CtrlBinder<Base>& Base::Binder() {
    static const auto binder = framework::CtrlBinder<Base>("GuideHintCloseUICtrl_Base", "Prefabs/Guide/GuideHintCloseUI")
                                   .Click(&Base::_hollowOutTf, "HollowOutTf", &Base::OnHollowOutTfClick)
                                   .Node(&Base::_guideArrowPower, "GuideArrowPower")
                                   .Node(&Base::_arrow_Image, "Arrow_Image");
    return binder;
}

}  // namespace lobby
