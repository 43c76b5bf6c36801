/*
 * Builds, on first use, the one binder all instances share: it maps layout nodes to the fields and
 * routes the frame's click through a virtual member, so a subclass override receives it.
 */
#include "lobby/tutorial/GuideHintGamePanelUICtrl_Base.h"

namespace lobby {

using Base = GuideHintGamePanelUICtrl_Base;

const framework::CtrlBinder<Base>& Base::Binder() {
    static const auto binder = framework::CtrlBinder<Base>("GuideHintGamePanelUICtrl_Base", "Prefabs/Guide/GuideHintGamePanelUI")
                                   .Click(&Base::_hollowOutTf, "HollowOutTf", &Base::OnHollowOutTfClick)
                                   .Node(&Base::_arrow, "Arrow")
                                   .Node(&Base::_showText, "ShowText");
    return binder;
}

}  // namespace lobby
