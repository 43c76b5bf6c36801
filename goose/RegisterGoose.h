#pragma once
// The goose side game's registration: the component types and widget binders of its screens,
// its developer scene (goose/devscenes/), its start-up step (GooseryManager_Init, last of the managers) and
// the fodder kind it tells the round core to put on cards.
namespace goose {

void RegisterGoose();

}  // namespace goose
