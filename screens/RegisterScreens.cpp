/*
 * Makes the in-game screens known to the rest of the program. Component types go into one registry
 * under a name, widget binders into another, and the round core receives callbacks through which
 * it reaches the play screen and the tutorial without including them. RegisterScreens runs these
 * steps one after another and finishes with the dev scenes. The callbacks look up the live objects
 * when they are called, so no panel has to exist at registration time.
 */
#include "screens/RegisterScreens.h"

#include "core/rules/CoreServices.h"
#include "core/views/LC_Cell.h"
#include "engine/ComponentRegistry.h"
#include "framework/panels/BinderRegistry.h"
#include "screens/bet/BetPanel.h"
#include "screens/bet/BetSelectCards.h"
#include "screens/bet/BetTopBar.h"
#include "screens/devscenes/RegisterDevScenes.h"
#include "screens/effects/BrightnessEffect.h"
#include "screens/effects/BurnEffect.h"
#include "screens/effects/CollectEffectAnim.h"
#include "screens/effects/CollectPoolUI.h"
#include "screens/effects/ColloectItemTipPanel.h"
#include "screens/effects/FadeChangeAnim.h"
#include "screens/effects/FadeTransitionPanel.h"
#include "screens/effects/FireParticleEx.h"
#include "screens/play/BuyExtraBall.h"
#include "screens/play/CountDownUI.h"
#include "screens/play/DragRocket.h"
#include "screens/play/GamePanel.h"
#include "screens/play/GamePanelCtrl_Base.h"
#include "screens/play/GameRoundOver.h"
#include "screens/play/GameTopBar.h"
#include "screens/play/PageShowItem.h"
#include "screens/play/PlayScreenHooks.h"
#include "screens/play/RocketBoostPanel.h"
#include "screens/play/RotationController.h"
#include "screens/play/SelectPageShow.h"
#include "screens/play/SubStatusBoard.h"
#include "screens/play/SwinpCard.h"
#include "screens/popups/ReceiveChipsPanel.h"
#include "screens/powerup/PowerSprites.h"
#include "screens/powerup/PowerupsItem.h"
#include "screens/powerup/PowerupsPanel.h"
#include "screens/popups/SmashEggPanel.h"
#include "screens/widgets/AutoDestroy.h"
#include "screens/tips/ClassicTips.h"
#include "screens/tips/StageTipsBase.h"
#include "screens/summary/PuzzleCard12.h"
#include "screens/summary/PuzzleCard24.h"
#include "screens/summary/PuzzleCard36.h"
#include "screens/summary/PuzzleCard48.h"
#include "screens/summary/PuzzleCard6.h"
#include "screens/summary/PuzzleCard64.h"
#include "screens/summary/SummaryPanel.h"
#include "screens/widgets/FlyText.h"
#include "screens/widgets/FlyingObject.h"
#include "screens/widgets/GapHintUI.h"
#include "screens/widgets/GetAxis.h"
#include "screens/widgets/HatchBallLighting.h"
#include "screens/widgets/HookFill.h"
#include "screens/widgets/LC_LoadingAnim.h"
#include "screens/widgets/MakeGuide.h"
#include "screens/widgets/PointController.h"
#include "screens/widgets/ShowStartUI.h"
#include "screens/widgets/StarFliker.h"
#include "screens/widgets/TextPrint.h"
#include "screens/widgets/ToggleCompanions.h"
#include "screens/widgets/UIAnim.h"
#include "screens/widgets/UpgradeOutLight.h"

namespace screens {

namespace {
// The collect effects, the popups, the power-up draw panel and the small UI components.
void RegisterInGameUiTypes() {
    using engine::ComponentRegistry;
    // Each string repeats its class name letter for letter, odd spellings included. The string is
    // the name a layout uses, so renaming a class in code must not change it unless the layouts
    // change too.
    ComponentRegistry::Register<CollectEffectAnim>("CollectEffectAnim");
    ComponentRegistry::Register<ColloectItemTipPanel>("ColloectItemTipPanel");
    ComponentRegistry::Register<CollectPoolUI>("CollectPoolUI");
    ComponentRegistry::Register<ReceiveChipsPanel>("ReceiveChipsPanel");
    ComponentRegistry::Register<SmashEggPanel>("SmashEggPanel");
    ComponentRegistry::Register<PowerupsPanel>("PowerupsPanel");
    ComponentRegistry::Register<PowerupsItem>("PowerupsItem");
    ComponentRegistry::Register<PowerSprites>("PowerSprites");
    ComponentRegistry::Register<TextPrint>("TextPrint");
    ComponentRegistry::Register<UIAnim>("UIAnim");
    // The include list has no header named after this type or the two below; they arrive through a
    // header with another name. Check for that before removing an include that looks unused.
    ComponentRegistry::Register<ToggleProcessBar>("ToggleProcessBar");
    ComponentRegistry::Register<ToggleSwitchOnOff>("ToggleSwitchOnOff");
    ComponentRegistry::Register<ToggleWithMoreGraphic>("ToggleWithMoreGraphic");
    ComponentRegistry::Register<AutoDestroy>("AutoDestroy");
    // Registered apart from AutoDestroy: each type needs its own entry, even where no header
    // carries its name.
    ComponentRegistry::Register<AutoDestroyWhenAnimEnd>("AutoDestroyWhenAnimEnd");
    ComponentRegistry::Register<MakeGuide>("MakeGuide");
}

// Registers the play screen, its overlays, the summary, the bet screen and the tips. A new
// component that a layout names needs a line here or in RegisterInGameUiTypes, which this function
// calls.
void RegisterComponentTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<BurnEffect>("BurnEffect");
    ComponentRegistry::Register<BrightnessEffect>("BrightnessEffect");
    ComponentRegistry::Register<FireParticleEx>("FireParticleEx");
    ComponentRegistry::Register<FadeChangeAnim>("FadeChangeAnim");
    ComponentRegistry::Register<FadeTransitionPanel>("FadeTransitionPanel");
    ComponentRegistry::Register<GamePanel>("GamePanel");
    ComponentRegistry::Register<GameTopBar>("GameTopBar");
    ComponentRegistry::Register<SubStatusBoard>("SubStatusBoard");
    ComponentRegistry::Register<SelectPageShow>("SelectPageShow");
    ComponentRegistry::Register<SwinpCard>("SwinpCard");
    ComponentRegistry::Register<PageShowItem>("PageShowItem");
    ComponentRegistry::Register<CountDownUI>("CountDownUI");
    ComponentRegistry::Register<GameRoundOver>("GameRoundOver");
    ComponentRegistry::Register<BuyExtraBall>("BuyExtraBall");
    ComponentRegistry::Register<RocketBoostPanel>("RocketBoostPanel");
    ComponentRegistry::Register<RotationController>("RotationController");
    ComponentRegistry::Register<DragRocket>("DragRocket");
    ComponentRegistry::Register<SummaryPanel>("SummaryPanel");
    // The puzzle cards are separate types, one per number in the name, so another size needs its
    // own class and its own line.
    ComponentRegistry::Register<PuzzleCard6>("PuzzleCard6");
    ComponentRegistry::Register<PuzzleCard12>("PuzzleCard12");
    ComponentRegistry::Register<PuzzleCard24>("PuzzleCard24");
    ComponentRegistry::Register<PuzzleCard36>("PuzzleCard36");
    ComponentRegistry::Register<PuzzleCard48>("PuzzleCard48");
    ComponentRegistry::Register<PuzzleCard64>("PuzzleCard64");
    ComponentRegistry::Register<FlyingObject>("FlyingObject");
    ComponentRegistry::Register<HatchBallLighting>("HatchBallLighting");
    ComponentRegistry::Register<GapHintUI>("GapHintUI");
    ComponentRegistry::Register<GetAxis>("GetAxis");
    ComponentRegistry::Register<FlyText>("FlyText");
    ComponentRegistry::Register<HookFill>("HookFill");
    ComponentRegistry::Register<ShowStartUI>("ShowStartUI");
    ComponentRegistry::Register<PointController>("PointController");
    ComponentRegistry::Register<UpgradeOutLight>("UpgradeOutLight");
    ComponentRegistry::Register<LC_LoadingAnim>("LC_LoadingAnim");
    ComponentRegistry::Register<StarFliker>("StarFliker");
    // The helper sits in the unnamed namespace and is called just here, so one call to
    // RegisterComponentTypes covers both groups.
    RegisterInGameUiTypes();
    ComponentRegistry::Register<BetPanel>("BetPanel");
    ComponentRegistry::Register<BetSelectCards>("BetSelectCards");
    ComponentRegistry::Register<BetTopBar>("BetTopBar");
    // The generic tips and the classic ones are both registered as components; RegisterBinders
    // likewise gives them an entry each.
    ComponentRegistry::Register<StageTipsBase>("StageTipsBase");
    ComponentRegistry::Register<ClassicTips>("ClassicTips");
}

// Lists the binders whose node paths can be checked against a layout. Not every component above
// appears: PowerupsPanel and ReceiveChipsPanel, for instance, are registered here as components
// only.
void RegisterBinders() {
    framework::BinderRegistry::Add(GamePanelCtrl_Base::Binder());
    framework::BinderRegistry::Add(GameTopBarCtrl_Base::Binder());
    framework::BinderRegistry::Add(SubStatusBoardCtrl_Base::Binder());
    framework::BinderRegistry::Add(SelectPageShowCtrl_Base::Binder());
    framework::BinderRegistry::Add(CountDownUICtrl_Base::Binder());
    framework::BinderRegistry::Add(BuyExtraBallCtrl_Base::Binder());
    framework::BinderRegistry::Add(RocketBoostPanelCtrl_Base::Binder());
    framework::BinderRegistry::Add(CollectEffectAnimCtrl_Base::Binder());
    framework::BinderRegistry::Add(ColloectItemTipPanelCtrl_Base::Binder());
    framework::BinderRegistry::Add(SmashEggPanelCtrl_Base::Binder());
    // Adds the panel's own binder. The nested PointItem_IC binder is not added, as its paths start
    // at a row inside the panel and not at the panel's root.
    framework::BinderRegistry::Add(BetPanelCtrl_Base::Binder());
    framework::BinderRegistry::Add(BetSelectCardsCtrl_Base::Binder());
    // Binder is reached through BetTopBar itself here, while the other entries go through a class
    // ending in Ctrl_Base.
    framework::BinderRegistry::Add(BetTopBar::Binder());
    framework::BinderRegistry::Add(StageTipsBaseCtrl_Base::Binder());
    // The classic tips layout carries the same widgets as the generic one.
    const auto& tips = StageTipsBaseCtrl_Base::Binder();
    // Register takes a name, a prefab path and a check, which lets one binder be tried against a
    // second prefab. The lambda holds a reference to the binder and not a copy, so the binder must
    // live as long as the registry entry.
    framework::BinderRegistry::Register({"ClassicTips", "Prefabs/StageTips/ClassicTips",
                                         [&tips](const engine::GameObject& root) { return tips.Check(root); }});
    framework::BinderRegistry::Add(SummaryPanelCtrl_Base::Binder());
}

// The stored tutorial step once the tutorial is over.
constexpr int kGuideStepFinished = 7;

// Installs the callbacks through which the round core asks for the play screen, hands over goose
// items and reads the tutorial step.
void ServeTheRoundCore() {
    // Reads GamePanel::instance at each call, so the answer follows the current panel and can be
    // null between rounds. Callers have to allow for that.
    core::CoreServices::SetPlayScreenProvider([]() -> const engine::Component* { return GamePanel::instance.Get(); });
    core::CoreServices::SetGooseItemSink([](engine::Component* cellView, data::ObjectType kind) {
        // Without a play screen the item is dropped. The cast gives null when cellView is null or
        // is no LC_Cell, and that null is passed on to GetItemForGoose.
        if (GamePanel* panel = GamePanel::instance.Get()) panel->GetItemForGoose(dynamic_cast<core::LC_Cell*>(cellView), kind);
    });
    // Without a tutorial built nothing waits for it: the step counts as finished.
    core::CoreServices::SetGuideIndexProvider([] {
        // Looked up at each call, so a guide set after registration is picked up. With no guide
        // the callback returns 7; with one it returns that guide's own index.
        const auto& guide = PlayScreenHooks::Get().guide;
        return guide ? guide->GuideIndex() : kGuideStepFinished;
    });
}
}  // namespace

// Nothing here opens or creates a screen: the steps fill registries and store callbacks.
void RegisterScreens() {
    RegisterComponentTypes();
    RegisterBinders();
    ServeTheRoundCore();
    RegisterDevScenes();
}

}  // namespace screens
