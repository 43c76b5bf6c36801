/*
 * Looks up the scroll view that snapping depends on and logs what is missing. Neither function
 * stops the component, so the caller has to test for null and leave its own set-up.
 */
#include "lobby/widgets/SnapScrollSetup.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/ScrollRect.h"

namespace lobby {

engine::ScrollRect* SnapScrollSetup::RequireScrollView(const engine::Component& component, const char* componentName) {
    auto* scrollView = component.gameObject()->GetComponent<engine::ScrollRect>();
    if (!scrollView)
        engine::Log::Error(std::string(componentName) + ": no ScrollRect on " + component.gameObject()->Path());
    return scrollView;
}

void SnapScrollSetup::LogMissingLayoutGroup() {
    engine::Log::Error("The content of the scroll view has no layout group to snap to");
}

}  // namespace lobby
