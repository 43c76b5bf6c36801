/*
 * Makes the gallery selectable by name; running it twice replaces the entry instead of duplicating
 * it.
 */
#include "framework/devscenes/RegisterDevScenes.h"

#include "framework/devscenes/DeveloperScenes.h"
#include "framework/devscenes/Gallery.h"

namespace framework {

void RegisterDevScenes() {
    DeveloperScenes::Add({"gallery", "the gallery of the game's widgets and pictures", &Gallery::Load});
}

}  // namespace framework
