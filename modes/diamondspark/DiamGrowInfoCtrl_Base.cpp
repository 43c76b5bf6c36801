/*
 * Ties six child names of a counter's node to the members that FindObjs fills.
 */
#include "modes/diamondspark/DiamGrowInfoCtrl_Base.h"

namespace modes {

const framework::CtrlBinder<DiamGrowInfoCtrl_Base>& DiamGrowInfoCtrl_Base::Binder() {
    using B = DiamGrowInfoCtrl_Base;
    // Built on the first call and shared by all counters; it holds pointers to members, not to one
    // counter.
    static const auto binder =
        framework::CtrlBinder<B>("DiamGrowInfoCtrl_Base", "Prefabs/CardPageBoard/CardPage_DiamondsPark")
            .Node(&B::_lightUI, "LightUI")
            .Node(&B::_diamIconSmall_1, "DiamIconSmall_1")
            .Node(&B::_diamIconSmall_2, "DiamIconSmall_2")
            .Node(&B::_diamIconBig, "DiamIconBig")
            .Node(&B::_progessText, "ProgessText")
            .Node(&B::_megraParticl, "MegraParticl");
    return binder;
}

}  // namespace modes
