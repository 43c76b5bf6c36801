#pragma once
// What the lobby gives the bet screen: its top bar (with the back button) and the shop on its
// chips tab.
namespace lobby {

void RegisterBetScreenServices();

}  // namespace lobby
