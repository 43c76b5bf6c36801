#pragma once
// The lobby layer's registration: the lobby, its bars and pager, the shop, the loading screen
// and the terms, settings and dialogs, the tutorial and the meta panels. Each area of the layer
// adds its own registration call to RegisterLobby.cpp.
namespace lobby {

void RegisterLobby();

}  // namespace lobby
