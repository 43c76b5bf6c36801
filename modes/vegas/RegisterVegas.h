#pragma once
namespace modes {

// The Vegas mode: rules "GameCoreVegas", card "LC_CardVegas", view "VegasModeUI" and its binder.
void RegisterVegas();

}  // namespace modes
