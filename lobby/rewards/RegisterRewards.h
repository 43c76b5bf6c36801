#pragma once
// The lobby's rewards: the free bonus widget, the level-up and puzzle reward popups (their developer
// scenes are registered from lobby/devscenes/).
namespace lobby {

void RegisterRewards();

}  // namespace lobby
