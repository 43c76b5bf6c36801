#include "lobby/RegisterLobby.h"

#include "lobby/main/InGameTopBars.h"
#include "lobby/main/RegisterLobbyMain.h"
#include "lobby/rewards/RegisterRewards.h"
#include "lobby/settings/RegisterSettings.h"
#include "lobby/shop/RegisterShop.h"
#include "lobby/start/RegisterStart.h"

namespace lobby {

void RegisterLobby() {
    // One line per area of the layer, in the order the areas build on each other.
    RegisterStart();
    RegisterSettings();
    RegisterShop();
    RegisterRewards();
    RegisterLobbyMain();
    RegisterInGameTopBars();
}

}  // namespace lobby
