#pragma once
// The in-game screens' developer scenes (--scene NAME): the round summary, the popups and panels.
// Run by the layer's registration function.
namespace screens {

void RegisterDevScenes();

}  // namespace screens
