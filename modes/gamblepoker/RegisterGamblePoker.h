#pragma once
namespace modes {

// The Gamble Poker mode: rules "GameCoreGamblePoker", card "LC_CardGamblePoker", view "GamblePokerModeUI" and its binder.
void RegisterGamblePoker();

}  // namespace modes
