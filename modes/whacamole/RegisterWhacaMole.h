#pragma once
namespace modes {

// The Whac-a-Mole mode: rules "GameCoreWhacaMole", card "LC_CardWhacaMole", view
// "WhacaMoleModeUI" and its binder.
void RegisterWhacaMole();

}  // namespace modes
