/*
 * Ties the view's six widget pointers to node paths in the card page prefab, so that FindObjs can
 * fill them.
 */
#include "modes/gamblepoker/GamblePokerModeUICtrl_Base.h"

namespace modes {

const framework::CtrlBinder<GamblePokerModeUICtrl_Base>& GamblePokerModeUICtrl_Base::Binder() {
    using B = GamblePokerModeUICtrl_Base;
    // Built on the first call and shared afterwards; it stores member pointers, not widgets, so
    // one binder serves any number of views.
    static const auto binder = framework::CtrlBinder<B>("GamblePokerModeUICtrl_Base", "Prefabs/CardPageBoard/CardPage_GamblePoker")
                                   .Node(&B::_gridPoker, "PokerTop/GridPoker")
                                   .Node(&B::_pointValue, "PokerTop/PointValue")
                                   .Node(&B::_pokerButom, "PokerButom")
                                   .Node(&B::_pokerIcon, "PokerIcon")
                                   .Node(&B::_pointGetValueEq, "PointGetValueEq")
                                   .Node(&B::_pointGetValue, "PointGetValueEq/PointGetValue");
    return binder;
}

}  // namespace modes
