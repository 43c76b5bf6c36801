#pragma once
// Widget binder of the lobby (layout "Prefabs/UIPanel/LobbyPanel"): the place of the top bar,
// the stage pager and the bottom bar.
#include "engine/GameObject.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"
#include "lobby/main/BottomBar.h"
#include "lobby/main/LobbyRoomPageCtrl.h"

namespace lobby {

class LobbyPanelCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<LobbyPanelCtrl_Base>& Binder();

    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }

    engine::GameObject* _topBarAddTo = nullptr;
    LobbyRoomPageCtrl* _lobbyRoomPage = nullptr;
    BottomBar* _bottomBar = nullptr;
};

}  // namespace lobby
