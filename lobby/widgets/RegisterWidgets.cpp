/*
 * Enters four widget components in the component registry, each under a string equal to its class
 * name. Layouts find them by that string, so renaming one breaks the layouts that use it.
 */
#include "lobby/widgets/RegisterWidgets.h"

#include "engine/ComponentRegistry.h"
#include "lobby/widgets/CenterOnChild.h"
#include "lobby/widgets/HorizontalCenterOnChild.h"
#include "lobby/widgets/SetCenterPos.h"
#include "lobby/widgets/VerticalCenterOnChild.h"

namespace lobby {

void RegisterWidgets() {
    engine::ComponentRegistry::Register<CenterOnChild>("CenterOnChild");
    engine::ComponentRegistry::Register<HorizontalCenterOnChild>("HorizontalCenterOnChild");
    engine::ComponentRegistry::Register<VerticalCenterOnChild>("VerticalCenterOnChild");
    engine::ComponentRegistry::Register<SetCenterPos>("SetCenterPos");
}

}  // namespace lobby
