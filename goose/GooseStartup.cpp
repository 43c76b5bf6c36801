/*
 * Connects the goose code to the start-up sequence, the round core and the component and binder
 * registries, by handing over callbacks and types.
 */
#include "goose/GooseStartup.h"

#include "core/rules/CoreServices.h"
#include "engine/ComponentRegistry.h"
#include "framework/panels/BinderRegistry.h"
#include "framework/startup/AppStart.h"
#include "goose/GooseEggPanel.h"
#include "goose/GooseTestScene.h"
#include "goose/GooseryManager.h"
#include "goose/HatchFeedPanel.h"

namespace goose {

void GooseStartup::RegisterStartSteps() {
    framework::AppStart::SetInitStep("GooseryManager.Init", [] { GooseryManager::Instance()->Init(); });
    // The fodder kind is looked up at each call, so it follows the goose from egg to later stages.
    // Without a manager the answer is None.
    core::CoreServices::SetFodderTypeProvider([] {
        const GooseryManager* manager = GooseryManager::Existing();
        return manager ? manager->GetFodderType() : data::ObjectType::None;
    });
}

void GooseStartup::RegisterComponents() {
    engine::ComponentRegistry::Register<HatchFeedPanel>("HatchFeedPanel");
    engine::ComponentRegistry::Register<GooseEggPanel>("GooseEggPanel");
    engine::ComponentRegistry::Register<GooseTestScene>("GooseTestScene");
    HatchFeedPanelCtrl_Base::RegisterBinders();
    framework::BinderRegistry::Add(GooseEggPanelCtrl_Base::Binder());
}

}  // namespace goose
