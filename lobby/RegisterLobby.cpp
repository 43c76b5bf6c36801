#include "lobby/RegisterLobby.h"

#include "lobby/settings/RegisterSettings.h"
#include "lobby/start/RegisterStart.h"
#include "lobby/rewards/RegisterRewards.h"

namespace lobby {

void RegisterLobby() {
    // One line per area of the layer, in the order the areas build on each other.
    RegisterStart();
    RegisterSettings();
    RegisterRewards();
}

}  // namespace lobby
