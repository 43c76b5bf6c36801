/*
 * Maps the machine's lever, reels and highlight to their child nodes.
 */
#include "modes/slotscell/SmallMachineCtrl_Base.h"

namespace modes {

const framework::CtrlBinder<SmallMachineCtrl_Base>& SmallMachineCtrl_Base::Binder() {
    using B = SmallMachineCtrl_Base;
    // One binder serves every machine, since it is given member pointers; FindObjs supplies the
    // instance and its node.
    static const auto binder = framework::CtrlBinder<B>("SmallMachineCtrl_Base", "Prefabs/CardPageBoard/CardPage_SlotsCell")
                                   .Node(&B::_bar, "Bar")
                                   .Node(&B::_reels, "Reels")
                                   .Node(&B::_reelsLight, "ReelsLight");
    return binder;
}

}  // namespace modes
