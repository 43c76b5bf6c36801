/*
 * Ties the view's three RectTransform fields to the named child nodes, through one binder that is
 * built on the first call and shared by all views afterwards.
 */
#include "modes/openchest/OpenChestModeUICtrl_Base.h"

namespace modes {

const framework::CtrlBinder<OpenChestModeUICtrl_Base>& OpenChestModeUICtrl_Base::Binder() {
    using B = OpenChestModeUICtrl_Base;
    static const auto binder = framework::CtrlBinder<B>("OpenChestModeUICtrl_Base", "Prefabs/CardPageBoard/CardPage_OpenChest")
                                   .Node(&B::_box, "Box")
                                   .Node(&B::_keys, "Keys")
                                   .Node(&B::_itemMoveParent, "ItemMoveParent");
    return binder;
}

}  // namespace modes
