#pragma once
// The lobby screen's registration: the lobby, its pager and cards, the top and bottom bars,
// their binders, and the hooks the start-up and the play screen use to reach the lobby.
namespace lobby {

void RegisterLobbyMain();

}  // namespace lobby
