/*
 * Maps the top bar's widget pointers to node paths in its layout and its buttons to click
 * handlers. FindObjs has to fill the pointers before InitUIEvent wires the clicks, the order
 * TopBar::Init follows.
 */
#include "lobby/main/TopBarCtrl_Base.h"

namespace lobby {

using Base = TopBarCtrl_Base;

const framework::CtrlBinder<Base>& Base::Binder() {
    // Built on the first call and shared by later ones. The paths must match the layout's node
    // names. The handlers are virtual, so a click bound here through the base class runs TopBar's
    // override.
    static const auto binder = framework::CtrlBinder<Base>("TopBarCtrl_Base", "Prefabs/UIPanel/TopBar")
                                   .Node(&Base::_process, "HeadGroup/Process")
                                   .Node(&Base::_fill, "HeadGroup/Process/Fill Area/Fill")
                                   .Node(&Base::_levelText, "HeadGroup/Process/LevelText")
                                   .Node(&Base::_item_Chips, "Item_Chips")
                                   .Node(&Base::_icon, "Item_Chips/icon")
                                   .Node(&Base::_chipsInventory, "Item_Chips/ChipsInventory")
                                   .Click(&Base::_addChipsBtn, "Item_Chips/addChipsBtn", &Base::OnAddChipsBtnClick)
                                   .Node(&Base::_item_Powerups, "Item_Powerups")
                                   .Node(&Base::_powerInventory, "Item_Powerups/powerInventory")
                                   .Click(&Base::_addPowerBtn, "Item_Powerups/addPowerBtn", &Base::OnAddPowerBtnClick)
                                   .Click(&Base::_setting, "Setting", &Base::OnSettingClick)
                                   .Click(&Base::_goBackBtn, "GoBackBtn", &Base::OnGoBackBtnClick);
    return binder;
}

}  // namespace lobby
