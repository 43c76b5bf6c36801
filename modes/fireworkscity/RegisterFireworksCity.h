#pragma once
namespace modes {

// The Fireworks City mode: rules "GameCoreFireworksCity", card "LC_CardFireworksCity", view
// "FireworksCityOption" and its binder.
void RegisterFireworksCity();

}  // namespace modes
