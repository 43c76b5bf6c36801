#pragma once
namespace modes {

// Bomb Mode: rules "GameCoreBombMode", card "LC_CardBombMode", view "BombModeModeUI" and its binder.
void RegisterBombMode();

}  // namespace modes
