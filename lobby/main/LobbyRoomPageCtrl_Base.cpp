/*
 * Ties the pager's strip and arrow fields to node paths, and the arrows to their click methods;
 * these are virtual, so the overrides of a derived pager answer the taps.
 */
#include "lobby/main/LobbyRoomPageCtrl_Base.h"

namespace lobby {

using Base = LobbyRoomPageCtrl_Base;

// Checked against the pager node of the lobby layout.
const framework::CtrlBinder<Base>& Base::Binder() {
    static const auto binder = framework::CtrlBinder<Base>("LobbyRoomPageCtrl_Base", "Prefabs/UIPanel/LobbyPanel")
                                   .Node(&Base::_content, "Viewport/Content")
                                   .Click(&Base::_leftBtn, "LeftBtn", &Base::OnLeftBtnClick)
                                   .Click(&Base::_rightBtn, "RightBtn", &Base::OnRightBtnClick);
    return binder;
}

}  // namespace lobby
