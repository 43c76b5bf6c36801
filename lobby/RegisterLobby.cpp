#include "lobby/RegisterLobby.h"

#include "lobby/devscenes/RegisterDevScenes.h"
#include "lobby/main/RegisterLobbyMain.h"
#include "lobby/meta/RegisterMeta.h"
#include "lobby/rewards/RegisterRewards.h"
#include "lobby/settings/RegisterSettings.h"
#include "lobby/shop/RegisterShop.h"
#include "lobby/start/RegisterStart.h"
#include "lobby/tutorial/RegisterTutorial.h"
#include "lobby/widgets/RegisterWidgets.h"

namespace lobby {

void RegisterLobby() {
    // One line per area of the layer, in the order the areas build on each other.
    RegisterWidgets();
    RegisterStart();
    RegisterSettings();
    RegisterShop();
    RegisterRewards();
    RegisterMeta();
    RegisterLobbyMain();
    RegisterTutorial();
    RegisterDevScenes();
}

}  // namespace lobby
