/*
 * Ties the lobby's three widget fields to node names in its layout; the binder is built on the
 * first call and shared by later ones.
 */
#include "lobby/main/LobbyPanelCtrl_Base.h"

namespace lobby {

using Base = LobbyPanelCtrl_Base;

const framework::CtrlBinder<Base>& Base::Binder() {
    static const auto binder = framework::CtrlBinder<Base>("LobbyPanelCtrl_Base", "Prefabs/UIPanel/LobbyPanel")
                                   .Node(&Base::_topBarAddTo, "TopBarAddTo")
                                   .Node(&Base::_lobbyRoomPage, "LobbyRoomPage")
                                   .Node(&Base::_bottomBar, "BottomBar");
    return binder;
}

}  // namespace lobby
