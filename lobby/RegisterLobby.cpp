#include "lobby/RegisterLobby.h"

#include "lobby/rewards/RegisterRewards.h"

namespace lobby {

void RegisterLobby() {
    // One line per area of the layer, in the order the areas build on each other.
    RegisterRewards();
}

}  // namespace lobby
