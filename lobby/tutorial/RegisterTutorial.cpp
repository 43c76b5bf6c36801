#include "lobby/tutorial/RegisterTutorial.h"

#include "core/rules/CoreServices.h"
#include "engine/ComponentRegistry.h"
#include "framework/startup/AppStart.h"
#include "framework/startup/StartStep.h"
#include "lobby/main/LobbyHooks.h"
#include "lobby/tutorial/GuideManager.h"
#include "lobby/tutorial/GuideNPCHintUI.h"
#include "screens/bet/BetScreenHooks.h"

namespace lobby {

namespace {
GuideManager& Guide() { return *GuideManager::Instance(); }

void FillLobbyHooks() {
    LobbyHooks& hooks = LobbyHooks::Get();
    // The lobby reads the step only in its start-up chain: that is where a run stranded after
    // the last guided daub is moved on.
    hooks.GuideIndex = [] {
        Guide().BringOnStrandedStep();
        return Guide().GuideIndex();
    };
    hooks.StartGuideStep = [](int step) { Guide().StartGuideStep(step); };
}

void FillBetScreenHooks() {
    screens::BetScreenHooks& hooks = screens::BetScreenHooks::Get();
    hooks.GuideIndex = [] { return Guide().GuideIndex(); };
    hooks.StartGuideStep = [](int step) { Guide().StartGuideStep(step); };
    hooks.HadPanelGuideKey = [](const std::string& key) { return Guide().HadPanelGuideKey(key); };
}
}  // namespace

void RegisterTutorial() {
    engine::ComponentRegistry::Register<GuideNPCHintUI>("GuideNPCHintUI");
    framework::AppStart::SetInitStep(framework::StartStep::GuideManager_Init, [] { Guide().Init(); });
    FillLobbyHooks();
    FillBetScreenHooks();
    core::CoreServices::SetGuideInGameProvider([] { return Guide().CanGuideInGamePanle(); });
}

}  // namespace lobby
