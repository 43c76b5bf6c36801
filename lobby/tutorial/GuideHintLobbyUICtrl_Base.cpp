/*
 * Describes once, in a function-local static, which layout nodes fill the fields and that the
 * frame's click goes to the virtual handler, so the derived overlay's override runs.
 */
#include "lobby/tutorial/GuideHintLobbyUICtrl_Base.h"

namespace lobby {

using Base = GuideHintLobbyUICtrl_Base;

const framework::CtrlBinder<Base>& Base::Binder() {
    static const auto binder = framework::CtrlBinder<Base>("GuideHintLobbyUICtrl_Base", "Prefabs/Guide/GuideHintLobbyUI")
                                   .Click(&Base::_hollowOutTf, "HollowOutTf", &Base::OnHollowOutTfClick)
                                   .Node(&Base::_arrow, "Arrow")
                                   .Node(&Base::_showText, "ShowText");
    return binder;
}

}  // namespace lobby
