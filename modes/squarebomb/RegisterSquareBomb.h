#pragma once
namespace modes {

// The Square Bomb mode: rules "GameCoreSquareBomb", card "LC_CardSquareBomb", view
// "SquareBombModeUI" and its binder.
void RegisterSquareBomb();

}  // namespace modes
