/*
 * Ties three child nodes of the bomb view to the base class's fields, in one binder built on the
 * first call and shared by later calls.
 */
#include "modes/bombmode/BombModeModeUICtrl_Base.h"

namespace modes {

const framework::CtrlBinder<BombModeModeUICtrl_Base>& BombModeModeUICtrl_Base::Binder() {
    using B = BombModeModeUICtrl_Base;
    static const auto binder =
        framework::CtrlBinder<B>("BombModeModeUICtrl_Base", "Prefabs/CardPageBoard/CardPage_BombMode")
            .Node(&B::_bombAnimTf, "BombAnimTf")
            .Node(&B::_bombIcon, "BombIcon")
            .Node(&B::_bombIconTf, "BombIconTf");
    return binder;
}

}  // namespace modes
