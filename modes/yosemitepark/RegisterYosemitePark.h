#pragma once
namespace modes {

// The Yosemite Park mode: rules "GameCoreYosemitePark", card "LC_CardYosemitePark", view
// "YosemiteParkUI" and its binder.
void RegisterYosemitePark();

}  // namespace modes
