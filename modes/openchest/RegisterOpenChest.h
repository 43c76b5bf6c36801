#pragma once
namespace modes {

// The Open Chest mode: rules "GameCoreOpenChest", card "LC_CardChest", view "OpenChestModeUI" and its
// binder; the box widget "BoxController" (its developer scene is registered with the modes'
// developer scenes).
void RegisterOpenChest();

}  // namespace modes
