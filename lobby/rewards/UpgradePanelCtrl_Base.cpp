/*
 * Maps the nodes of the level-up layout to the panel's widget pointers, and its close button to
 * the click handler, in one shared binder.
 */
#include "lobby/rewards/UpgradePanelCtrl_Base.h"

namespace lobby {

using Base = UpgradePanelCtrl_Base;

const framework::CtrlBinder<Base>& Base::Binder() {
    // Built on the first call and reused by later panels, which works because it is given member
    // pointers and not a panel. OnButtonCloseClick is virtual, so the click reaches the override
    // in UpgradePanel.
    static const auto binder = framework::CtrlBinder<Base>("UpgradePanelCtrl_Base", "Prefabs/UIPanel/UpgradePanel")
                                   .Node(&Base::_text_newLv, "Content/level/text_newLv")
                                   .Node(&Base::_text_chips, "Content/reward/text_chips")
                                   .Node(&Base::_powerUps_Icon1, "Content/reward/PowerUps_Icon1")
                                   .Node(&Base::_powerUps_Icon2, "Content/reward/PowerUps_Icon2")
                                   .Node(&Base::_powerUps_Text1, "Content/reward/PowerUps_Text1")
                                   .Node(&Base::_powerUps_Text2, "Content/reward/PowerUps_Text2")
                                   .Click(&Base::_buttonClose, "Content/ButtonClose", &Base::OnButtonCloseClick);
    return binder;
}

}  // namespace lobby
