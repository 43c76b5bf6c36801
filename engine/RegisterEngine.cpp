#include "engine/RegisterEngine.h"

#include "engine/anim/RegisterAnimationComponents.h"
#include "engine/ui/RegisterUiComponents.h"

namespace engine {

void RegisterEngine() {
    RegisterUiComponents();
    RegisterAnimationComponents();
}

}  // namespace engine
