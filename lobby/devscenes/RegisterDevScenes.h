#pragma once
// The lobby's developer scenes (--scene NAME) and their component types: the lobby, its
// dialogs, the rewards and the meta panels.
// Run by the layer's registration function.
namespace lobby {

void RegisterDevScenes();

}  // namespace lobby
