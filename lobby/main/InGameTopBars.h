#pragma once
// The lobby's top bar in the in-game screens that show one with a back button (the power-up
// draw panel, the golden-egg screen): fills screens::TopBarHooks.
namespace lobby {

void RegisterInGameTopBars();

}  // namespace lobby
