#pragma once
namespace modes {

// The Open Chest mode: rules "GameCoreOpenChest", card "LC_CardChest", view "OpenChestModeUI" and its binder.
void RegisterOpenChest();

}  // namespace modes
