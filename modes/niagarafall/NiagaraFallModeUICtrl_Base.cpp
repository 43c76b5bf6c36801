/*
 * Ties the view's two pointers, the ball holder and the fish, to their nodes; the table is built
 * on first use and then shared.
 */
#include "modes/niagarafall/NiagaraFallModeUICtrl_Base.h"

namespace modes {

const framework::CtrlBinder<NiagaraFallModeUICtrl_Base>& NiagaraFallModeUICtrl_Base::Binder() {
    using B = NiagaraFallModeUICtrl_Base;
    static const auto binder =
        framework::CtrlBinder<B>("NiagaraFallModeUICtrl_Base", "Prefabs/CardPageBoard/CardPage_NiagaraFall")
            .Node(&B::_lockBallHead, "LockBallHead")
            .Node(&B::_fishLeapArmature, "FishLeapArmature");
    return binder;
}

}  // namespace modes
