/*
 * Maps the bet hint's frame and bubble to the base class's fields, in a table built once on first
 * use and shared by its instances.
 */
#include "lobby/tutorial/GuideHintBetPanelUICtrl_Base.h"

namespace lobby {

using Base = GuideHintBetPanelUICtrl_Base;

const framework::CtrlBinder<Base>& Base::Binder() {
    static const auto binder = framework::CtrlBinder<Base>("GuideHintBetPanelUICtrl_Base", "Prefabs/Guide/GuideHintBetPanelUI")
                                   .Click(&Base::_hollowOutTf, "HollowOutTf", &Base::OnHollowOutTfClick)
                                   .Node(&Base::_showText, "ShowText");
    return binder;
}

}  // namespace lobby
