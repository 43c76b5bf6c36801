/*
 * Hands the start-up sequence small functions that it runs later, and tells the component registry
 * which names stand for which types. Nothing is created here, so both methods have to run before
 * the start-up steps and the layouts that rely on them.
 */
#include "services/ServicesStartup.h"

#include "engine/ComponentRegistry.h"
#include "framework/startup/AppStart.h"
#include "services/AdsSuperManager.h"
#include "services/ChartboostController.h"
#include "services/GoogleAdMobController.h"
#include "services/InAppPurchManager.h"
#include "services/SDKManager.h"

namespace services {

void ServicesStartup::RegisterStartSteps() {
    using framework::AppStart;
    // Calling Instance is enough, since it brings the manager into being.
    AppStart::SetInitStep(framework::StartStep::SDKManager, [] { SDKManager::Instance(); });
    AppStart::SetInitStep(framework::StartStep::AdsSuperManager_Init, [] { AdsSuperManager::Instance()->Init(); });
    AppStart::Hooks().ShowInterAd = [](std::function<void()> continuation) {
        AdsSuperManager::Instance()->ShowInterAd(std::move(continuation));
    };
}

void ServicesStartup::RegisterComponents() {
    using engine::ComponentRegistry;
    // The strings are the names that layouts use, so renaming a class must leave them unchanged.
    ComponentRegistry::Register<SDKManager>("SDKManager");
    ComponentRegistry::Register<AdsSuperManager>("AdsSuperManager");
    ComponentRegistry::Register<InAppPurchManager>("InAppPurchManager");
    ComponentRegistry::Register<GoogleAdMobController>("GoogleAdMobController");
    ComponentRegistry::Register<ChartboostController>("ChartboostController");
}

}  // namespace services
