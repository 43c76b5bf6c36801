#include "lobby/main/RegisterLobbyMain.h"

#include "engine/ComponentRegistry.h"
#include "framework/panels/BinderRegistry.h"
#include "lobby/LobbyBinders.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/startup/AppStart.h"
#include "lobby/main/BottomBar.h"
#include "lobby/main/LobbyPanel.h"
#include "lobby/main/LobbyRoomPageCtrl.h"
#include "lobby/main/StageCardItem.h"
#include "lobby/main/TopBar.h"
#include "screens/play/PlayScreenHooks.h"

namespace lobby {

void RegisterLobbyMain() {
    engine::ComponentRegistry::Register<LobbyPanel>("LobbyPanel");
    engine::ComponentRegistry::Register<LobbyRoomPageCtrl>("LobbyRoomPageCtrl");
    engine::ComponentRegistry::Register<StageCardItem>("StageCardItem");
    engine::ComponentRegistry::Register<TopBar>("TopBar");
    engine::ComponentRegistry::Register<BottomBar>("BottomBar");

    framework::BinderRegistry::Add(LobbyPanelCtrl_Base::Binder());
    framework::BinderRegistry::Add(TopBarCtrl_Base::Binder());
    RegisterBinderUnder(LobbyRoomPageCtrl_Base::Binder(), "LobbyRoomPage");
    RegisterBinderUnder(StageCardItemCtrl_Base::Binder(), "LobbyRoomPage/Viewport/Content/Page/StageCardItem_0");
    RegisterBinderUnder(BottomBarCtrl_Base::Binder(), "BottomBar");
    RegisterBinderUnder(BottomBarCtrl_Base::GooseBtn_IC::Binder(), "BottomBar/RightBG/GooseBtn");

    // Loading ends, a round ends: the lobby.
    framework::AppStart::Hooks().OpenLobby = &LobbyPanel::Open;
    auto& play = screens::PlayScreenHooks::Get();
    play.OpenLobby = &LobbyPanel::Open;
    play.OpenSettingsInRound = [] { framework::UIManager::Instance()->PushPanel(framework::UIPanelType::SettingPanel); };
}

}  // namespace lobby
