/*
 * Maps the view's widget fields to node paths, which FindObjs resolves for a given view.
 */
#include "modes/slotscell/SlotsModeUICtrl_Base.h"

namespace modes {

const framework::CtrlBinder<SlotsModeUICtrl_Base>& SlotsModeUICtrl_Base::Binder() {
    using B = SlotsModeUICtrl_Base;
    // Built once, on the first call, and shared by every view, as it is given member pointers, not
    // widgets. The icon and count lie inside RwardPanel, so hiding the panel hides them too.
    static const auto binder = framework::CtrlBinder<B>("SlotsModeUICtrl_Base", "Prefabs/CardPageBoard/CardPage_SlotsCell")
                                   .Node(&B::_smallMachine, "SmallMachine")
                                   .Node(&B::_slotsChipIcon, "SlotsChipIcon")
                                   .Node(&B::_rwardPanel, "RwardPanel")
                                   .Node(&B::_powerIcon, "RwardPanel/Content/PowerIcon")
                                   .Node(&B::_rewardCount, "RwardPanel/Content/RewardCount");
    return binder;
}

}  // namespace modes
