/*
 * Ties the view's widget pointers to its child nodes by path, in one table that FindObjs and
 * InitUIEvent both go through.
 */
#include "modes/whacamole/WhacaMoleModeUICtrl_Base.h"

namespace modes {

const framework::CtrlBinder<WhacaMoleModeUICtrl_Base>& WhacaMoleModeUICtrl_Base::Binder() {
    using B = WhacaMoleModeUICtrl_Base;
    // Built once, on the first call, and shared afterwards.
    static const auto binder =
        framework::CtrlBinder<B>("WhacaMoleModeUICtrl_Base", "Prefabs/CardPageBoard/CardPage_WhacaMole")
            .Node(&B::_holeIcon, "HoleIcon")
            .Node(&B::_moleFadeTf, "MoleFadeTf")
            .Node(&B::_moleFadeAnim, "MoleFadeTf/MoleFadeAnim")
            .Node(&B::_itemParent, "ItemParent")
            .Node(&B::_hammer, "Hammer");
    return binder;
}

}  // namespace modes
