#pragma once
namespace modes {

// The West Cowboy mode: rules "GameCoreWestCowboy", card "LC_CardCowBoy", the lasso rig
// "CowBoyLassoaInfo" with its binder, and the tips demo "WestCowboyTips".
void RegisterWestCowboy();

}  // namespace modes
