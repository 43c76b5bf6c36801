#pragma once
namespace modes {

// The Fly To Sky mode: rules "GameCoreFlyToSky", card "LC_CardFlyToSky", view "FlyToSkyModeUI"
// and its binder.
void RegisterFlyToSky();

}  // namespace modes
