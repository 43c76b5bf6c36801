/*
 * Fetches the hook table from the engine's own local storage.
 */
#include "lobby/main/LobbyHooks.h"

#include "engine/Engine.h"

namespace lobby {

LobbyHooks& LobbyHooks::Get() { return engine::Engine::Local<LobbyHooks>(); }

}  // namespace lobby
