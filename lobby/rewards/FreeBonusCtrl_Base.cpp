/*
 * Maps the widget's fields to child paths of the free bonus layout, in one static table that
 * FindObjs and InitUIEvent both use for every widget.
 */
#include "lobby/rewards/FreeBonusCtrl_Base.h"

namespace lobby {

using Base = FreeBonusCtrl_Base;

const framework::CtrlBinder<Base>& Base::Binder() {
    // The click entry names the base class's empty virtual handler; a call through that member
    // pointer reaches the override, so FreeBonus gets the tap without being named here.
    static const auto binder = framework::CtrlBinder<Base>("FreeBonusCtrl_Base", "Prefabs/Lobby/FreeBonus")
                                   .Node(&Base::_giftBoxArmature, "LeftBG/GiftBox/GiftBoxArmature")
                                   .Node(&Base::_displayTextInfo, "CountDown/displayTextInfo")
                                   .Click(&Base::_btn_Collect, "Btn_Collect", &Base::OnBtn_CollectClick)
                                   .Node(&Base::_cFXM_Firework_Orange, "CFXM_Firework_Orange")
                                   .Node(&Base::_jumpToAnim, "JumpToAnim")
                                   .Node(&Base::_progessDis, "ProgessDis")
                                   .Node(&Base::_fill, "ProgessDis/Fill")
                                   .Node(&Base::_jumpFrom, "JumpFrom")
                                   .Node(&Base::_chipsIcon, "JumpFrom/ChipsIcon");
    return binder;
}

}  // namespace lobby
