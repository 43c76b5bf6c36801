/*
 * Plugs the goose game into the rest of the program: component types and screen binders first,
 * then the start-up step, then callbacks for the round core, the play screen and the round
 * summary. The callbacks look the manager up when they are called, so registration needs no
 * manager to exist. Those that read the goose go through Existing() and have an answer ready for
 * no manager or no goose.
 */
#include "goose/RegisterGoose.h"

#include <functional>
#include <optional>

#include "core/rules/CoreServices.h"
#include "engine/ComponentRegistry.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/panels/BinderRegistry.h"
#include "framework/startup/AppStart.h"
#include "goose/GooseEggPanel.h"
#include "goose/GooseReport.h"
#include "goose/GooseTestScene.h"
#include "goose/GooseryManager.h"
#include "goose/HatchFeedPanel.h"
#include "screens/play/PlayScreenHooks.h"
#include "screens/summary/SummaryHooks.h"

namespace goose {
namespace {
void RegisterComponents() {
    engine::ComponentRegistry::Register<HatchFeedPanel>("HatchFeedPanel");
    engine::ComponentRegistry::Register<GooseEggPanel>("GooseEggPanel");
    engine::ComponentRegistry::Register<GooseTestScene>("GooseTestScene");
    framework::BinderRegistry::Add(HatchFeedPanelCtrl_Base::Binder());
    framework::BinderRegistry::Add(GooseEggPanelCtrl_Base::Binder());
}

void RegisterStartSteps() {
    // The manager is first asked for inside the step, not during registration.
    framework::AppStart::SetInitStep(framework::StartStep::GooseryManager_Init,
                                     [] { GooseryManager::Instance()->Init(); });
}

// What the play screen hands over: the found egg (announced by the popup, then created) and the
// daubed food.
void ServeThePlayScreen() {
    screens::PlayScreenHooks& hooks = screens::PlayScreenHooks::Get();
    hooks.OpenGooseEggPanel = [](data::ObjectType kind, std::function<void()> onClosed) {
        // Without the popup the round must not stay paused: the egg is handed over at once.
        if (!GooseEggPanel::OpenPanel(kind, onClosed)) framework::SomeExtend::MyInvoke(onClosed);
    };
    hooks.OnEggFound = [] {
        if (GooseryManager* manager = GooseryManager::Existing()) manager->OnGetEggCreat();
    };
    hooks.AddSun = [] { GooseryManager::SetSunAmount(GooseryManager::SunAmount() + 1); };
    hooks.AddGrass = [] { GooseryManager::SetGrassAmount(GooseryManager::GrassAmount() + 1); };
    // False both for an egg and for no goose at all; true only once a goose has left the egg
    // stage.
    hooks.GoosePastEgg = [] {
        const GooseryManager* manager = GooseryManager::Existing();
        const Goose* goose = manager ? manager->Goose_ReadOnly() : nullptr;
        return goose && goose->gooseLifeType != GooseLifeType::Egg;
    };
    hooks.RoundReportExtras = [] { return GooseReport::ToJson(); };
}

// What the round summary shows and opens: the goose's food icon and the goose screen.
void ServeTheSummary() {
    screens::SummaryHooks& hooks = screens::SummaryHooks::Get();
    // Three answers: nullopt without a goose, true for an egg, false for a later stage. The caller
    // has to test for a value first, since an optional holding false still counts as set.
    hooks.GooseIsEgg = []() -> std::optional<bool> {
        const GooseryManager* manager = GooseryManager::Existing();
        const Goose* goose = manager ? manager->Goose_ReadOnly() : nullptr;
        if (!goose) return std::nullopt;
        return goose->gooseLifeType == GooseLifeType::Egg;
    };
    // justo is false, so the open rule decides; the true asks for the following CheckOpenPanel
    // call to be swallowed. The result is dropped.
    hooks.CheckOpenGoosePanel = [] { HatchFeedPanel::CheckOpenPanel(false, true); };
}

void ProvideHooks() {
    core::CoreServices::SetFodderTypeProvider([] {
        const GooseryManager* manager = GooseryManager::Existing();
        return manager ? manager->GetFodderType() : data::ObjectType::None;
    });
    core::CoreServices::SetGooseMayProvider([] {
        GooseryManager* manager = GooseryManager::Existing();
        return manager ? manager->GetMay() : data::ObjectType::None;
    });
    ServeThePlayScreen();
    ServeTheSummary();
}
}  // namespace

void RegisterGoose() {
    RegisterComponents();
    RegisterStartSteps();
    ProvideHooks();
}

}  // namespace goose
