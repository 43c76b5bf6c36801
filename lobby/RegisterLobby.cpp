#include "lobby/RegisterLobby.h"

#include "lobby/meta/RegisterMeta.h"
#include "lobby/widgets/RegisterWidgets.h"

namespace lobby {

void RegisterLobby() {
    // One line per area of the layer, in the order the areas build on each other.
    RegisterWidgets();
    RegisterMeta();
}

}  // namespace lobby
