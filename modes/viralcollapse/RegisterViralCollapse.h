#pragma once
namespace modes {

// The Viral Collapse mode: rules "GameCoreViralCollapse", card "LC_CardViralCollapse", view
// "ViralCollapseModeUI" and its binder.
void RegisterViralCollapse();

}  // namespace modes
