#include "services/RegisterServices.h"

#include "engine/ComponentRegistry.h"
#include "framework/startup/AppStart.h"
#include "services/AdsSuperManager.h"
#include "services/ChartboostController.h"
#include "services/GoogleAdMobController.h"
#include "services/InAppPurchManager.h"
#include "services/SDKManager.h"

namespace services {
namespace {
using framework::AppStart;
using framework::StartStep;

void RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<SDKManager>("SDKManager");
    ComponentRegistry::Register<AdsSuperManager>("AdsSuperManager");
    ComponentRegistry::Register<InAppPurchManager>("InAppPurchManager");
    ComponentRegistry::Register<GoogleAdMobController>("GoogleAdMobController");
    ComponentRegistry::Register<ChartboostController>("ChartboostController");
}

void RegisterStartSteps() {
    AppStart::SetInitStep(StartStep::SDKManager, [] { SDKManager::Instance(); });
    AppStart::SetInitStep(StartStep::AdsSuperManager_Init, [] { AdsSuperManager::Instance()->Init(); });
}

void ProvideHooks() {
    AppStart::Hooks().ShowInterAd = [](std::function<void()> continuation) {
        AdsSuperManager::Instance()->ShowInterAd(std::move(continuation));
    };
}
}  // namespace

void RegisterServices() {
    RegisterComponents();
    RegisterStartSteps();
    ProvideHooks();
}

}  // namespace services
