/*
 * Connects the tutorial to the rest of the program at start-up. It registers the overlay
 * components and their binders, then fills the hook tables of the lobby, bet, play and summary
 * screens with small functions that forward to the guide manager. The screens therefore depend on
 * the hooks and not on this area. The stored step is read when a hook is called, not when it is
 * registered, so each answer reflects the current progress.
 */
#include "lobby/tutorial/RegisterTutorial.h"

#include <memory>

#include "core/rules/CoreServices.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "framework/panels/BinderRegistry.h"
#include "framework/startup/AppStart.h"
#include "framework/startup/StartStep.h"
#include "lobby/main/LobbyHooks.h"
#include "lobby/main/TopBar.h"
#include "lobby/tutorial/GuideBackdrop.h"
#include "lobby/tutorial/GuideEndAllUI.h"
#include "lobby/tutorial/GuideEndGameUI.h"
#include "lobby/tutorial/GuideHintBetPanelUI.h"
#include "lobby/tutorial/GuideHintCloseUI.h"
#include "lobby/tutorial/GuideHintGamePanelUI.h"
#include "lobby/tutorial/GuideHintLobbyUI.h"
#include "lobby/tutorial/GuideHintShopUI.h"
#include "lobby/tutorial/GuideManager.h"
#include "lobby/tutorial/GuideNPCHintUI.h"
#include "lobby/tutorial/RoundGuide.h"
#include "screens/bet/BetScreenHooks.h"
#include "screens/play/PlayScreenHooks.h"
#include "screens/summary/SummaryHooks.h"

namespace lobby {

namespace {
constexpr int kShopStep = 5;

// Fetches the manager on each call, so no hook keeps a pointer to it.
GuideManager& Guide() { return *GuideManager::Instance(); }

// A new overlay needs its component registered here, plus its binder if it has one; GuideNPCHintUI
// has none because it looks up its buttons itself.
void RegisterOverlays() {
    engine::ComponentRegistry::Register<GuideBackdrop>("GuideBackdrop");
    engine::ComponentRegistry::Register<GuideNPCHintUI>("GuideNPCHintUI");
    engine::ComponentRegistry::Register<GuideHintLobbyUI>("GuideHintLobbyUI");
    engine::ComponentRegistry::Register<GuideHintBetPanelUI>("GuideHintBetPanelUI");
    engine::ComponentRegistry::Register<GuideHintGamePanelUI>("GuideHintGamePanelUI");
    engine::ComponentRegistry::Register<GuideEndGameUI>("GuideEndGameUI");
    engine::ComponentRegistry::Register<GuideHintShopUI>("GuideHintShopUI");
    engine::ComponentRegistry::Register<GuideEndAllUI>("GuideEndAllUI");
    engine::ComponentRegistry::Register<GuideHintCloseUI>("GuideHintCloseUI");
    framework::BinderRegistry::Add(GuideHintLobbyUICtrl_Base::Binder());
    framework::BinderRegistry::Add(GuideHintBetPanelUICtrl_Base::Binder());
    framework::BinderRegistry::Add(GuideHintGamePanelUICtrl_Base::Binder());
    framework::BinderRegistry::Add(GuideEndGameUICtrl_Base::Binder());
    framework::BinderRegistry::Add(GuideHintShopUICtrl_Base::Binder());
    framework::BinderRegistry::Add(GuideEndAllUICtrl_Base::Binder());
    framework::BinderRegistry::Add(GuideHintCloseUICtrl_Base::Binder());
}

// Opens the close hint on target; false when its overlay cannot be opened.
bool ShowCloseHint(engine::RectTransform* target, std::function<void()> onTap, bool showPowerArrow) {
    // A null target is turned away before an overlay is opened, so no empty hint is left on the
    // screen.
    GuideHintCloseUI* hint = target ? Guide().GetGuideHintCloseUI() : nullptr;
    if (!hint) return false;
    hint->StartShowHintClose(target, std::move(onTap), showPowerArrow);
    return true;
}

void FillLobbyHooks() {
    LobbyHooks& hooks = LobbyHooks::Get();
    // The lobby reads the step only in its start-up chain: that is where a run stranded between
    // two steps is brought on.
    hooks.GuideIndex = [] {
        // Must run before the read: with 4 stored it writes 5, and the lobby then gets 5. With 1
        // stored the card highlight is reopened and the answer stays 1.
        Guide().BringOnStrandedStep();
        return Guide().GuideIndex();
    };
    hooks.StartGuideStep = [](int step) { Guide().StartGuideStep(step); };
}

void FillBetScreenHooks() {
    screens::BetScreenHooks& hooks = screens::BetScreenHooks::Get();
    // A plain read, unlike the lobby's hook: asking from the bet screen never moves the step or
    // opens an overlay.
    hooks.GuideIndex = [] { return Guide().GuideIndex(); };
    hooks.StartGuideStep = [](int step) { Guide().StartGuideStep(step); };
    hooks.HadPanelGuideKey = [](const std::string& key) { return Guide().HadPanelGuideKey(key); };
    // Drops the result, so the bet screen is not told when the hint could not be opened; the
    // summary's hook passes it on.
    hooks.ShowCloseHint = [](engine::RectTransform* target, std::function<void()> onTap, bool powerArrow) {
        ShowCloseHint(target, std::move(onTap), powerArrow);
    };
}

// Step 5 on the summary's top bar; false (the summary goes on by itself) when it is not due or
// cannot be shown.
bool StartShopGuide(const screens::SummaryTopBar* topBar, std::function<void()> endAction) {
    // The exact match is needed because StartGuideStep refuses only passed steps: with 3 stored it
    // would still open step 5.
    if (Guide().GuideIndex() != kShopStep) return false;
    engine::GameObject* root = topBar ? topBar->root.Get() : nullptr;
    TopBar* bar = root ? root->GetComponent<TopBar>() : nullptr;
    if (!bar) return false;
    engine::GameObject* view = Guide().StartGuideStep(kShopStep);
    GuideHintShopUI* tour = view ? view->GetComponent<GuideHintShopUI>() : nullptr;
    if (!tour) return false;
    // Comes before the start call, which needs the frame that InitBase looks up.
    tour->InitBase(std::move(endAction));
    if (tour->StartShowPowerUps(bar)) return true;
    // The counters were missing, so the overlay is removed again. The end action goes with it
    // without having run, and false tells the summary to carry on.
    engine::Object::Destroy(view);
    return false;
}

void FillSummaryHooks() {
    screens::SummaryHooks& hooks = screens::SummaryHooks::Get();
    hooks.StartShopGuide = StartShopGuide;
    hooks.ShowCloseHint = [](engine::RectTransform* target, std::function<void()> onTap) {
        return ShowCloseHint(target, std::move(onTap), false);
    };
}
}  // namespace

void RegisterTutorial() {
    RegisterOverlays();
    // Only hands over the initialiser here; the start-up sequence runs it at its own step.
    framework::AppStart::SetInitStep(framework::StartStep::GuideManager_Init, [] { Guide().Init(); });
    FillLobbyHooks();
    FillBetScreenHooks();
    FillSummaryHooks();
    screens::PlayScreenHooks::Get().guide = std::make_shared<RoundGuide>();
    // The round core asks this function whether the guided daubs are due, which is true only while
    // the stored step is 3.
    core::CoreServices::SetGuideInGameProvider([] { return Guide().CanGuideInGamePanle(); });
}

}  // namespace lobby
