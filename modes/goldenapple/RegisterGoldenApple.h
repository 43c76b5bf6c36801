#pragma once
namespace modes {

// The Golden Apple mode: rules "GameCoreGoldenApple", card "LC_CardGoldenApple", view
// "GoldenAppleModeUI" and its binder.
void RegisterGoldenApple();

}  // namespace modes
