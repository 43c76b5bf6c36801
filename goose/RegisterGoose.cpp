#include "goose/RegisterGoose.h"

#include "core/rules/CoreServices.h"
#include "engine/ComponentRegistry.h"
#include "framework/panels/BinderRegistry.h"
#include "framework/startup/AppStart.h"
#include "goose/GooseEggPanel.h"
#include "goose/GooseTestScene.h"
#include "goose/GooseryManager.h"
#include "goose/HatchFeedPanel.h"

namespace goose {
namespace {
void RegisterComponents() {
    engine::ComponentRegistry::Register<HatchFeedPanel>("HatchFeedPanel");
    engine::ComponentRegistry::Register<GooseEggPanel>("GooseEggPanel");
    engine::ComponentRegistry::Register<GooseTestScene>("GooseTestScene");
    HatchFeedPanelCtrl_Base::RegisterBinders();
    framework::BinderRegistry::Add(GooseEggPanelCtrl_Base::Binder());
}

void RegisterStartSteps() {
    framework::AppStart::SetInitStep(framework::StartStep::GooseryManager_Init,
                                     [] { GooseryManager::Instance()->Init(); });
}

void ProvideHooks() {
    core::CoreServices::SetFodderTypeProvider([] {
        const GooseryManager* manager = GooseryManager::Existing();
        return manager ? manager->GetFodderType() : data::ObjectType::None;
    });
}
}  // namespace

void RegisterGoose() {
    RegisterComponents();
    RegisterStartSteps();
    ProvideHooks();
}

}  // namespace goose
