#include "lobby/RegisterLobby.h"

namespace lobby {

void RegisterLobby() {
    // One line per area of the layer, in the order the areas build on each other.
}

}  // namespace lobby
