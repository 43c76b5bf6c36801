/*
 * Ties the background's stone and path pointers to their nodes, all of which hang under StonePush.
 */
#include "modes/niagarafall/BackAnimInfoCtrl_Base.h"

namespace modes {

const framework::CtrlBinder<BackAnimInfoCtrl_Base>& BackAnimInfoCtrl_Base::Binder() {
    using B = BackAnimInfoCtrl_Base;
    // The table is built once, on the first call, and returned by reference afterwards. Moving a
    // node in the layout means changing its path here, including the StonePush prefix.
    static const auto binder = framework::CtrlBinder<B>("BackAnimInfoCtrl_Base", kLayoutPath)
                                   .Node(&B::_stonePush, "StonePush")
                                   .Node(&B::_stone1, "StonePush/Stone1")
                                   .Node(&B::_stone2, "StonePush/Stone2")
                                   .Node(&B::_stone3, "StonePush/Stone3")
                                   .Node(&B::_path_1, "StonePush/Path/path_1")
                                   .Node(&B::_path_2, "StonePush/Path/path_2")
                                   .Node(&B::_path_3, "StonePush/Path/path_3");
    return binder;
}

}  // namespace modes
