#pragma once
// The settings area of the lobby layer: the settings popup, the rate prompt and the quit dialog.
// Registers their component types and binders and opens the settings from the play screen's top
// bar (context Game). The lobby reaches the rate and quit dialogs through its LobbyHooks.
namespace lobby {

void RegisterSettings();

}  // namespace lobby
