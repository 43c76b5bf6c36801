#pragma once
namespace modes {

// The Viral Collapse mode: rules "GameCoreViralCollapse", card "LC_CardViralCollapse", view
// "ViralCollapseModeUI" and its binder, and the tips demo "ViralCollapseTips".
void RegisterViralCollapse();

}  // namespace modes
