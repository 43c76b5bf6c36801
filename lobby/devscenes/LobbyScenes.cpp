/*
 * Checks the text of the scene option, then registers a builder under a fixed scene name and loads
 * that scene. Both loaders refuse bad text before they register anything, and report it through
 * the error string. The builders start the managers themselves, because no loading screen runs
 * before them.
 */
#include "lobby/devscenes/LobbyScenes.h"

#include <functional>

#include "engine/Engine.h"
#include "framework/startup/AppStart.h"
#include "lobby/main/LobbyPanel.h"
#include "lobby/settings/QuitPanel.h"
#include "lobby/settings/RatePanel.h"
#include "lobby/settings/SettingPanel.h"
#include "lobby/shop/ShopPanel.h"
#include "screens/dev/PlayEntry.h"

namespace lobby {

// The managers start without the loading screen, then the lobby opens.
bool LobbyScenes::LoadLobby(engine::Engine& engine, const std::string& scene, std::string& error) {
    if (scene != "lobby") {
        error = "lobby takes no options: " + scene;
        return false;
    }
    engine.RegisterScene("Lobby", [] {
        framework::AppStart::StartManagersNow();
        screens::PlayEntry::BuildUiRoot();
        LobbyPanel::Open();
    });
    engine.LoadScene("Lobby");
    return true;
}

bool LobbyScenes::LoadDialog(engine::Engine& engine, const std::string& scene, std::string& error) {
    // The 7 is the length of "dialog:", so "dialog:rate" gives "rate". Text of seven characters or
    // fewer gives an empty choice, which matches no dialog below.
    const std::string which = scene.size() > 7 ? scene.substr(7) : "";
    std::function<void()> open;
    if (which == "settings") open = [] { SettingPanel::Open(SettingType::Lobby); };
    else if (which == "settings-game") open = [] { SettingPanel::Open(SettingType::Game); };
    else if (which == "rate") open = [] { RatePanel::OnOpenRate({}); };
    else if (which == "quit") open = [] { QuitPanel::OpenQuit(); };
    else if (which == "shop") open = [] { ShopPanel::OpenShopPanel(ShopType::Chip, {}); };
    else if (which == "shop-powerups") open = [] { ShopPanel::OpenShopPanel(ShopType::PowerUps, {}); };
    // An opener left empty is the sign that no name matched.
    if (!open) {
        error = "dialog needs :settings, :settings-game, :rate, :quit, :shop or :shop-powerups: " + scene;
        return false;
    }
    // The opener is captured by value, so the builder does not depend on this call's locals.
    engine.RegisterScene("Dialog", [open] {
        screens::PlayEntry::BuildUiRoot();
        framework::AppStart::StartManagersNow();
        open();
    });
    engine.LoadScene("Dialog");
    return true;
}

}  // namespace lobby
