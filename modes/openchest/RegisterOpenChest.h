#pragma once
namespace modes {

// The Open Chest mode: rules "GameCoreOpenChest", card "LC_CardChest", view "OpenChestModeUI" and its
// binder; the box widget "BoxController" and its developer scene component "ChestBoxTest".
void RegisterOpenChest();

}  // namespace modes
