/*
 * Gathers the registration of the UI and animation components, the material loader and the camera
 * component into one call.
 */
#include "engine/RegisterEngine.h"

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"

#include "engine/anim/RegisterAnimationComponents.h"
#include "engine/render/Material.h"
#include "engine/ui/RegisterUiComponents.h"

namespace engine {

void RegisterEngine() {
    RegisterUiComponents();
    RegisterAnimationComponents();
    Material::RegisterLoader();
    ComponentRegistry::Register<Camera>("Camera");
}

}  // namespace engine
