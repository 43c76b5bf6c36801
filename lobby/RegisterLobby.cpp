#include "lobby/RegisterLobby.h"

#include "lobby/main/RegisterLobbyMain.h"
#include "lobby/rewards/RegisterRewards.h"
#include "lobby/shop/RegisterShop.h"

namespace lobby {

void RegisterLobby() {
    // One line per area of the layer, in the order the areas build on each other.
    RegisterShop();
    RegisterRewards();
    RegisterLobbyMain();
}

}  // namespace lobby
