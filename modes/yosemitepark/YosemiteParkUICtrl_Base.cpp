/*
 * Ties the view's widget fields to node paths under its prefab, for FindObjs to fill in.
 */
#include "modes/yosemitepark/YosemiteParkUICtrl_Base.h"

namespace modes {

const framework::CtrlBinder<YosemiteParkUICtrl_Base>& YosemiteParkUICtrl_Base::Binder() {
    using B = YosemiteParkUICtrl_Base;
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const auto binder =
        framework::CtrlBinder<B>("YosemiteParkUICtrl_Base", "Prefabs/CardPageBoard/CardPage_YosemitePark")
            .Node(&B::_barFill, "PrecipitationBar/BarFill")
            .Node(&B::_frozenArmature, "LockCard/FrozenArmature")
            .Node(&B::_frozenImage, "LockCard/FrozenImage")
            .Node(&B::_countDown, "LockCard/CountDown")
            .Node(&B::_lockCardRay, "LockCard/LockCardRay");
    return binder;
}

}  // namespace modes
