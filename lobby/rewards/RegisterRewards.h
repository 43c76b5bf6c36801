#pragma once
// The lobby's rewards: the free bonus widget, the level-up and puzzle reward popups and their
// developer scenes.
namespace lobby {

void RegisterRewards();

}  // namespace lobby
