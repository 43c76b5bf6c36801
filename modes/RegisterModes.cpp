#include "modes/RegisterModes.h"

#include "modes/devscenes/PathFinderScenes.h"

namespace modes {

void RegisterModes() {
    // One line per mode family (and the shared mode frame first).
    PathFinderScenes::Register();
}

}  // namespace modes
