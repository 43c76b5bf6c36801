/*
 * Builds the table that links the golden-egg screen's widget pointers to their layout paths and
 * its two buttons to their handlers.
 */
#include "screens/popups/SmashEggPanelCtrl_Base.h"

namespace screens {

using Base = SmashEggPanelCtrl_Base;

const framework::CtrlBinder<Base>& Base::Binder() {
    // A local static is built once, at the first call, and shared by later ones. The handlers are
    // pointers to virtual methods, so a click runs the override of the derived class.
    static const auto binder = framework::CtrlBinder<Base>("SmashEggPanelCtrl_Base", "Prefabs/UIPanel/SmashEggPanel")
                                   .Click(&Base::_closeBtn, "Content/CloseBtn", &Base::OnCloseBtnClick)
                                   .Node(&Base::_close, "Content/Center/Close")
                                   .Node(&Base::_open, "Content/Center/Open")
                                   .Node(&Base::_animStartPos, "Content/Center/AnimStartPos")
                                   .Node(&Base::_coin, "Content/buttom_Info/info1/Coin")
                                   .Node(&Base::_text_CoinNum, "Content/buttom_Info/info1/Text_CoinNum")
                                   .Node(&Base::_chips, "Content/buttom_Info/info1/Chips")
                                   .Node(&Base::_text_ChipsNum, "Content/buttom_Info/info1/Text_ChipsNum")
                                   .Click(&Base::_openBtn, "Content/buttom_Info/OpenBtn", &Base::OnOpenBtnClick)
                                   .Node(&Base::_topBarAddto, "Content/TopBarAddto");
    return binder;
}

}  // namespace screens
