/*
 * Enters the lobby's components and binders in their registries, then fills the hook tables
 * through which start-up and the play, bet and summary screens reach the lobby. It has to run
 * before those hooks are called. Most hooks wrap TopBar::LoadTopBar and differ in the form of the
 * bar and in what they hand back. GuideIndex and StartGuideStep are not set here.
 */
#include "lobby/main/RegisterLobbyMain.h"

#include "engine/ComponentRegistry.h"
#include "framework/panels/BinderRegistry.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/startup/AppStart.h"
#include "framework/startup/AppStart.h"
#include "lobby/main/BottomBar.h"
#include "lobby/main/LobbyHooks.h"
#include "lobby/main/LobbyPanel.h"
#include "lobby/main/LobbyRoomPageCtrl.h"
#include "lobby/main/StageCardItem.h"
#include "lobby/main/TopBar.h"
#include "lobby/settings/QuitPanel.h"
#include "lobby/settings/RatePanel.h"
#include "lobby/shop/ShopPanel.h"
#include "screens/bet/BetScreenHooks.h"
#include "screens/play/PlayScreenHooks.h"
#include "screens/summary/SummaryHooks.h"
#include "screens/widgets/TopBarHooks.h"

namespace lobby {

void RegisterLobbyMain() {
    engine::ComponentRegistry::Register<LobbyPanel>("LobbyPanel");
    engine::ComponentRegistry::Register<LobbyRoomPageCtrl>("LobbyRoomPageCtrl");
    engine::ComponentRegistry::Register<StageCardItem>("StageCardItem");
    engine::ComponentRegistry::Register<TopBar>("TopBar");
    engine::ComponentRegistry::Register<BottomBar>("BottomBar");

    framework::BinderRegistry::Add(LobbyPanelCtrl_Base::Binder());
    framework::BinderRegistry::Add(TopBarCtrl_Base::Binder());
    framework::BinderRegistry::Add(LobbyRoomPageCtrl_Base::Binder());
    framework::BinderRegistry::Add(StageCardItemCtrl_Base::Binder());
    framework::BinderRegistry::Add(BottomBarCtrl_Base::Binder());

    // Loading ends, a round ends or cannot start: the lobby.
    framework::AppStart::Hooks().OpenLobby = &LobbyPanel::Open;
    screens::PlayScreenHooks::Get().OpenLobby = &LobbyPanel::Open;
    // The lobby's rate prompt and Escape.
    auto& lobbyHooks = LobbyHooks::Get();
    // The released callback has to reach the dialog, because the lobby's popup chain stands still
    // until it is called.
    lobbyHooks.OpenRate = [](std::function<void()> released) { RatePanel::OnOpenRate(std::move(released)); };
    lobbyHooks.OpenQuit = &QuitPanel::OpenQuit;

    // The screens that show the lobby's top bar: the bet screen and the in-game panels with the
    // back button, the summary in its settings form.
    auto& bet = screens::BetScreenHooks::Get();
    // Hands back the rectangle of the chips text and not the bar's node, or null when no bar could
    // be loaded.
    bet.LoadTopBar = [](engine::GameObject* parent, std::function<void()> onBack) -> engine::RectTransform* {
        TopBar* bar = TopBar::LoadTopBar(parent, TopBar::TopBarType::Back, std::move(onBack));
        return bar ? bar->ChipsTextRtf() : nullptr;
    };
    bet.OpenChipsShop = [] { ShopPanel::OpenShopPanel(ShopType::Chip, {}); };
    // RegisterInGameTopBars fills the same slot with the same behaviour, so it makes no difference
    // which of the two runs last.
    screens::TopBarHooks::Get().LoadBackTopBar = [](engine::GameObject* parent, std::function<void()> onBack) -> engine::GameObject* {
        TopBar* bar = TopBar::LoadTopBar(parent, TopBar::TopBarType::Back, std::move(onBack));
        return bar ? bar->gameObject() : nullptr;
    };
    screens::SummaryHooks::Get().LoadTopBar = [](engine::GameObject* parent) -> std::optional<screens::SummaryTopBar> {
        TopBar* bar = TopBar::LoadTopBar(parent, TopBar::TopBarType::Setting);
        // An empty optional tells the summary that there is no bar at all, as distinct from a bar
        // that lacks some of its parts.
        if (!bar) return std::nullopt;
        screens::SummaryTopBar summary;
        summary.root = engine::MakeRef(bar->gameObject());
        // The level bar and the chips item may each be absent from the bar; their references are
        // then empty, and the summary has to check them.
        summary.levelBar = engine::MakeRef(bar->_process ? bar->_process->gameObject() : nullptr);
        summary.chipsItem = engine::MakeRef(bar->_item_Chips ? bar->_item_Chips->gameObject() : nullptr);
        // The summary can keep this function longer than the bar lives, so it captures a
        // reference; once the bar is gone, a call does nothing.
        summary.FreshUpgradeProcess = [ref = engine::MakeRef(bar)](float animTime) {
            if (TopBar* live = ref.Get()) live->FreshUpgradeProcess(animTime);
        };
        return summary;
    };
}

}  // namespace lobby
