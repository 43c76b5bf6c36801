#pragma once
namespace modes {

// The Liberty mode: rules "GameCoreLiberty", card "LC_CardLiberty", view "LibertyModeUI" and its binder.
void RegisterLiberty();

}  // namespace modes
