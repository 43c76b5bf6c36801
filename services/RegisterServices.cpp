/*
 * Connects the services to the framework: it registers component types by name, sets start steps
 * and fills the hooks the framework calls. The steps and hooks are lambdas that fetch their
 * singleton when they run, so setting them does not touch the managers yet.
 */
#include "services/RegisterServices.h"

#include "engine/ComponentRegistry.h"
#include "framework/panels/BinderRegistry.h"
#include "framework/scheduling/TimeManager.h"
#include "framework/startup/AppStart.h"
#include "services/AdEarnUICtrl.h"
#include "services/AdsSuperManager.h"
#include "services/ChartboostController.h"
#include "services/devscenes/RegisterDevScenes.h"
#include "services/GoogleAdMobController.h"
#include "services/InAppPurchManager.h"
#include "services/RewardVideoBtn.h"
#include "services/SDKManager.h"
#include "services/TapjoyController.h"
#include "services/WWWResouceMannager.h"

namespace services {
namespace {
using framework::AppStart;
using framework::StartStep;

void RegisterComponents() {
    using engine::ComponentRegistry;
    // The string is a separate key: renaming a class does not change it, and anything that looks
    // the component up by name depends on it staying the same.
    ComponentRegistry::Register<SDKManager>("SDKManager");
    ComponentRegistry::Register<AdsSuperManager>("AdsSuperManager");
    ComponentRegistry::Register<InAppPurchManager>("InAppPurchManager");
    ComponentRegistry::Register<GoogleAdMobController>("GoogleAdMobController");
    ComponentRegistry::Register<ChartboostController>("ChartboostController");
    ComponentRegistry::Register<TapjoyController>("TapjoyController");
    ComponentRegistry::Register<WWWResouceMannager>("WWWResouceMannager");
    ComponentRegistry::Register<RewardVideoBtn>("RewardVideoBtn");
    ComponentRegistry::Register<AdEarnUICtrl>("AdEarnUICtrl");
    // The call to Binder() also builds the panel's static table, so that happens now and not when
    // the first panel wakes.
    framework::BinderRegistry::Add(EarnChipsPanelCtrl_Base::Binder());
}

void RegisterStartSteps() {
    AppStart::SetInitStep(StartStep::SDKManager, [] { SDKManager::Instance(); });
    AppStart::SetInitStep(StartStep::AdsSuperManager_Init, [] { AdsSuperManager::Instance()->Init(); });
}

void ProvideHooks() {
    // The continuation is moved on to the ads manager and nothing here runs it, so whatever waits
    // on it proceeds only when the manager calls it.
    AppStart::Hooks().ShowInterAd = [](std::function<void()> continuation) {
        AdsSuperManager::Instance()->ShowInterAd(std::move(continuation));
    };
    // HttpGet() returns a reference to the framework's function slot, and this assignment fills
    // it. done moves into the request, which is then responsible for reporting the result.
    framework::TimeManager::HttpGet() = [](const std::string& url, std::function<void(bool, const std::string&)> done) {
        WWWResouceMannager::Instance()->RequestWebServer(url, std::move(done));
    };
}
}  // namespace

void RegisterServices() {
    RegisterComponents();
    RegisterStartSteps();
    ProvideHooks();
    RegisterDevScenes();
}

}  // namespace services
