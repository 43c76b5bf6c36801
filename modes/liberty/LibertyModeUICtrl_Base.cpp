/*
 * Ties each widget pointer of the Liberty view to the path of its child node, so that FindObjs can
 * fill them all in one pass.
 */
#include "modes/liberty/LibertyModeUICtrl_Base.h"

namespace modes {

const framework::CtrlBinder<LibertyModeUICtrl_Base>& LibertyModeUICtrl_Base::Binder() {
    using B = LibertyModeUICtrl_Base;
    // Built on the first call and then shared. Being static, it outlives the call, which keeps the
    // returned reference valid.
    static const auto binder = framework::CtrlBinder<B>("LibertyModeUICtrl_Base", "Prefabs/CardPageBoard/CardPage_Liberty")
                                   .Node(&B::_statuteIcon, "StatuteIcon")
                                   .Node(&B::_torchIcon, "TorchIcon")
                                   .Node(&B::_statuteAmount, "StatuteAmount")
                                   .Node(&B::_torchAmount, "TorchAmount")
                                   .Node(&B::_lever, "BalanceUI/Lever")
                                   .Node(&B::_trayLeft, "BalanceUI/TrayLeft")
                                   .Node(&B::_trayRight, "BalanceUI/TrayRight");
    return binder;
}

}  // namespace modes
