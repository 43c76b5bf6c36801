/*
 * Puts five entries on the framework's developer-scene list. All five carry the same loader, so
 * they differ only in name and description, and just its address is passed: registering loads no
 * scene.
 */
#include "services/devscenes/RegisterDevScenes.h"

#include "framework/devscenes/DeveloperScenes.h"
#include "services/devscenes/ServicesDemo.h"

namespace services {

void RegisterDevScenes() {
    using framework::DeveloperScenes;
    DeveloperScenes::Add({"services", "the store and the ads by mouse", &ServicesDemo::Load});
    DeveloperScenes::Add({"services-buy", "the same, pressing its buy button by itself after 3 s", &ServicesDemo::Load});
    DeveloperScenes::Add({"services-video", "the same, pressing its rewarded-video button", &ServicesDemo::Load});
    DeveloperScenes::Add({"services-interstitial", "the same, pressing its interstitial button", &ServicesDemo::Load});
    DeveloperScenes::Add({"services-earn", "the earn-chips panel", &ServicesDemo::Load});
}

}  // namespace services
