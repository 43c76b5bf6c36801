#pragma once
namespace modes {

// The Hollywood mode: rules "GameCoreHollywood", card "LC_CardHollywood", view "HollywoodModeUI" and its binders.
void RegisterHollywood();

}  // namespace modes
