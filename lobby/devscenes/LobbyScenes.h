#pragma once
// Developer scenes of the lobby itself, over the game's managers (no loading screen):
//   lobby            the lobby, as the loading screen leaves it
//   dialog:WHICH     one dialog alone over an empty UI root: settings, settings-game, rate, quit,
//                    shop (the chips tab) or shop-powerups
#include <string>

namespace engine {
class Engine;
}

namespace lobby {

class LobbyScenes {
public:
    static bool LoadLobby(engine::Engine& engine, const std::string& scene, std::string& error);
    static bool LoadDialog(engine::Engine& engine, const std::string& scene, std::string& error);
};

}  // namespace lobby
