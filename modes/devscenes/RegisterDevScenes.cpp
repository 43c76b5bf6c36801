/*
 * Registers the component types of the developer scenes and lists four scenes by name, each with a
 * description and a load function.
 */
#include "modes/devscenes/RegisterDevScenes.h"

#include "framework/devscenes/DeveloperScenes.h"
#include "modes/devscenes/ChestBoxTest.h"
#include "modes/devscenes/PathFinderScenes.h"
#include "modes/frame/ModeRegistration.h"

namespace modes {

void RegisterDevScenes() {
    using framework::DeveloperScenes;
    PathFinderScenes::Register();
    RegisterComponent<ChestBoxTest>("ChestBoxTest");
    // The three path scenes share one load function, and their component types are left to
    // PathFinderScenes::Register; chest-box brings its own type and loader.
    DeveloperScenes::Add({"path-walk", "the walking figure along waypoints; the right mouse button walks on", &PathFinderScenes::Load});
    DeveloperScenes::Add({"path-ring", "10 x 10 points: clicks set start and end, Q W E grey the rings around the end", &PathFinderScenes::Load});
    DeveloperScenes::Add({"path-grid", "5 x 5 cells with obstacles: Q walks the way from the top left to the bottom right", &PathFinderScenes::Load});
    DeveloperScenes::Add({"chest-box", "Open Chest's box widget with three boxes, opening by itself", &ChestBoxTest::Load});
}

}  // namespace modes
