#pragma once
namespace modes {

// The World Tree mode: rules "GameCoreWorldTree", card "LC_CardWorldTree", view
// "WorldTreeModeUI" and its binder.
void RegisterWorldTree();

}  // namespace modes
