/*
 * Ties paths in the popup's layout to widget members and click handlers, for FindObjs and
 * InitUIEvent to apply.
 */
#include "goose/GooseEggPanelCtrl_Base.h"

namespace goose {

using Base = GooseEggPanelCtrl_Base;

// The table is built on the first call and then shared. The handlers are virtual, so a click
// reaches the derived panel's override.
const framework::CtrlBinder<Base>& Base::Binder() {
    static const auto binder = framework::CtrlBinder<Base>("GooseEggPanelCtrl_Base", "Prefabs/UIPanel/GooseEggPanel")
                                   .Node(&Base::_content, "Content")
                                   .Click(&Base::_bg, "Content/Bg", &Base::OnBgClick)
                                   .Node(&Base::_descript, "Content/Bg/Descript")
                                   .Click(&Base::_closeBtn, "Content/CloseBtn", &Base::OnCloseBtnClick);
    return binder;
}

}  // namespace goose
