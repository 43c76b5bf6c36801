/*
 * Fills the gallery scene from its layout; a layout that cannot be instantiated is logged, not
 * reported to the caller.
 */
#include "app/Gallery.h"

#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/UiSystem.h"

namespace app {

void ShowGallery() {
    engine::UiSystem::Install();
    if (!engine::Layout::Instantiate("Prefabs/Gallery/Gallery", nullptr))
        engine::Log::Error("The gallery layout Prefabs/Gallery/Gallery is missing");
}

}  // namespace app
