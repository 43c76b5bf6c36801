#include "modes/RegisterModes.h"

namespace modes {

void RegisterModes() {
    // One line per mode family (and the shared mode frame first).
}

}  // namespace modes
