/*
 * Runs the goose care screen, which shows one of three contents: egg, gosling or geese. A static
 * open rule decides whether to show it, Awake builds and hides the contents, and Start enters the
 * one for the goose's stage. Each stage follows one path: a tap takes fodder and blocks input, an
 * animation plays, the model is told of the care, and the stage is drawn again from the model. The
 * screen keeps no goose data itself, so every refresh first rolls the goose day and then reads
 * stocks, rescue state and growth afresh. Since fodder is spent before the care counts, a pending
 * care is still delivered when the screen is destroyed mid-animation.
 */
#include "goose/HatchFeedPanel.h"

#include "data/RecordManager.h"
#include "engine/FrameDemand.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/managers/Debuger.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/scheduling/Timer.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/AppConst.h"
#include "goose/GooseEggPanel.h"
#include "goose/GooseryManager.h"
#include "services/AdsSuperManager.h"
#include "services/InAppPurchManager.h"

namespace goose {

using framework::SomeExtend;
using framework::UIManager;
using framework::UIPanelType;
using framework::UT_Helper;

namespace {
// Seconds of the care animations before the model is told.
constexpr float kEggCareSeconds = 1.3f;
constexpr float kGrassCareSeconds = 1.0f;
// Seconds the screen stays after the day's last possible action (longer after a stage change).
constexpr float kAutoCloseSeconds = 3.0f;
constexpr float kAutoCloseAfterStageSeconds = 6.0f;
// The developer buttons reopen the screen this long after closing it.
constexpr float kReopenSeconds = 2.5f;
// The ad-loaded state is polled at this interval rather than in every frame.
constexpr float kVideoRefreshSeconds = 2.0f;
// Goods ids of the two rescue purchases.
constexpr int kSunRescueGoods = 13;
constexpr int kRescueGoods = 12;
// All three armatures (eating gosling, growing gosling, adult goose) play their own animation of
// this name.
constexpr const char* kCareAnimation = "newAnimation";

// For use while the screen is working. Code that may run without a model, such as the open rule
// and FinishCare, takes Existing() and tests it for null.
GooseryManager* Model() { return GooseryManager::Instance(); }

// Replaces the first "{0}" only: a pattern "{0} left" with "2/3" gives "2/3 left". A pattern
// without the mark comes back unchanged.
std::string Format(const std::string& pattern, const std::string& value) {
    std::string text = pattern;
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void Show(engine::GameObject* node, bool shown) { UT_Helper::SetActive(node, shown); }
// The widget helpers from here on accept null, so a layout that lacks an optional widget does not
// stop a refresh.
void Show(engine::Component* widget, bool shown) {
    if (widget) UT_Helper::SetActive(widget->gameObject(), shown);
}
void SetInteractable(engine::Button* button, bool value) {
    if (button) button->SetInteractable(value);
}
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
void SetFill(engine::Image* image, float amount) {
    if (image) image->SetFillAmount(amount);
}
// Either kind of rescue freezes the goose. The refreshes use this for what both kinds share and
// test the single flags where the kinds differ.
bool Frozen(const SaveMode& mode) { return mode.isVideoAds || mode.isCost; }
}  // namespace

// ---- the open rule ----------------------------------------------------------------------

bool HatchFeedPanel::CheckCanHatchAutoOpenPanel() {
    const GooseryManager* model = GooseryManager::Existing();
    // ShowPushStartEgg also stands in for the goose test: the dereference below relies on it. A
    // goose whose growth day is already complete gives no reason to open the screen.
    if (!model || !model->ShowPushStartEgg() || model->ToDayHatchSuccess()) return false;
    const bool egg = model->Goose_ReadOnly()->gooseLifeType == GooseLifeType::Egg;
    const int stock = egg ? GooseryManager::SunAmount() : GooseryManager::GrassAmount();
    // The threshold is the same for all stages, so geese with 3 grass pass it although one of
    // their feedings takes 5.
    return stock >= GooseryManager::CostForGooseAmount;
}

// Opens the screen when justo forces it or the stock rule allows it, and returns whether it asked
// for the open. The second argument makes the next call a skipped one: after a call with (false,
// true), the following call returns false even with justo set, and the one after that is judged
// normally.
bool HatchFeedPanel::CheckOpenPanel(bool justo, bool intervalOpenPanelOfSummaryShowedFrom) {
    const bool can = CheckCanHatchAutoOpenPanel();
    if (intervalOpenPanelOfSummaryShowed) {
        // The skip is used up here, before anything else is looked at, so it costs exactly one
        // call.
        intervalOpenPanelOfSummaryShowed = false;
        return false;
    }
    bool asked = justo || can;
    if (asked) {
        const GooseryManager* model = GooseryManager::Existing();
        // Tested again because justo bypasses the stock rule, and with it that rule's check for a
        // goose.
        if (!model || !model->ShowPushStartEgg()) {
            engine::Log::Warning("HatchFeedPanel: there is no goose to show");
            asked = false;
        } else {
            UIManager::Instance()->OpenUI(UIPanelType::HatchFeedPanel, UIManager::EnsureComponent<HatchFeedPanel>());
        }
    }
    // Stored even when nothing was opened, so the caller's wish to skip the next call does not
    // depend on this call's result.
    intervalOpenPanelOfSummaryShowed = intervalOpenPanelOfSummaryShowedFrom;
    return asked;
}

void HatchFeedPanel::ResetForTest() {
    intervalOpenPanelOfSummaryShowed = false;
    onClosePane = {};
}

// ---- life -------------------------------------------------------------------------------

void HatchFeedPanel::Awake() {
    // The nodes must be found first, because the three content objects below are built from them.
    FindObjs();
    InitUIEvent();
    // All three are built whatever the stage is: Update touches each of them, and a stage change
    // can move to the next one without reopening the screen.
    hatchEggContent_IC = std::make_unique<HatchEggContent_IC>(_hatchEggContent);
    hatchGoslingContent_IC = std::make_unique<HatchGoslingContent_IC>(_hatchGoslingContent);
    geeseContent_IC = std::make_unique<GeeseContent_IC>(_geeseContent);
    // Everything starts hidden; Start or a stage change shows the one content that applies.
    Show(_hatchEggContent, false);
    Show(_hatchGoslingContent, false);
    Show(_geeseContent, false);
    OpenPanelRaycast(true);
    const bool developer = DeveloperToolsOn();
    for (engine::Button* button : {_addOneDayDebug, _hatchSuccessDebug, _addFood, _hatchLast}) Show(button, developer);
}

void HatchFeedPanel::Start() {
    const Goose* goose = Model()->Goose_ReadOnly();
    // The goose is tested here as well as in the open rule, since the stage switch below needs
    // one.
    if (!goose) {
        engine::Log::Warning("HatchFeedPanel: opened without a goose; closing");
        UIManager::Instance()->Close(UIPanelType::HatchFeedPanel, false);
        return;
    }
    switch (goose->gooseLifeType) {
        case GooseLifeType::Egg: EnterEggStage(); break;
        case GooseLifeType::Gosling: EnterGoslingStage(); break;
        case GooseLifeType::Geese: EnterGeeseStage(); break;
    }
}

// Refreshes the video buttons every two seconds and asks for a frame only when the next refresh is
// due. With 0.5 s gathered, it asks to be woken in 1.5 s. The first refresh therefore comes two
// seconds after opening.
void HatchFeedPanel::Update() {
    tiemr += engine::Time::DeltaTime();
    if (tiemr < kVideoRefreshSeconds) {
        engine::FrameDemand::WakeAfter(kVideoRefreshSeconds - tiemr);
        return;
    }
    engine::FrameDemand::WakeAfter(kVideoRefreshSeconds);
    const bool loaded = services::AdsSuperManager::Instance()->VideoAdIsLoadOk();
    SetInteractable(hatchEggContent_IC->watchAdBtn, loaded);
    SetInteractable(hatchGoslingContent_IC->watchAdBtn, loaded);
    SetInteractable(geeseContent_IC->videoBtn, loaded);
    tiemr = 0;
}

void HatchFeedPanel::OnCloseBtnClick() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    // Moved out and cleared before it is called, so this close runs it once and a callback that
    // sets a new onClosePane does not have it wiped.
    auto closed = std::move(onClosePane);
    onClosePane = {};
    SomeExtend::MyInvoke(closed);
    // A tap can come while an automatic close is still waiting; stopping that wait keeps it from
    // closing the screen a second time.
    if (closeRoutine_) {
        StopCoroutine(closeRoutine_);
        closeRoutine_ = {};
    }
    // From here on, Later drops its steps and CareLater skips its display part.
    inClosing = true;
    UIManager::Instance()->Close(UIPanelType::HatchFeedPanel, true);
}

// A new request replaces the waiting one, so at most one automatic close is pending and the latest
// delay counts.
void HatchFeedPanel::DoAutoClose(float time) {
    if (closeRoutine_) StopCoroutine(closeRoutine_);
    closeRoutine_ = StartCoroutine("CloseWait", CloseWait(time));
}

engine::Coroutine HatchFeedPanel::CloseWait(float time) {
    co_await engine::WaitForSeconds{time};
    // The handle is cleared first; otherwise OnCloseBtnClick would try to stop the very coroutine
    // that is calling it.
    closeRoutine_ = {};
    OnCloseBtnClick();
}

// _raycast is the input blocker, so the sense is inverted: true hides it and lets the player tap,
// false shows it.
void HatchFeedPanel::OpenPanelRaycast(bool state) { Show(_raycast, !state); }

// For steps that only concern the display: once the screen is closing they are dropped. Anything
// that must reach the model goes through CareLater instead.
void HatchFeedPanel::Later(float seconds, std::function<void()> step) {
    framework::SchudleManger::Instance()->Schudle(
        this,
        [this, step = std::move(step)] {
            if (!inClosing) step();
        },
        seconds);
}

// Ends a care action after its animation. The model is told first and show runs second, so show
// can read the new care count. If the screen is closing by then, the care still counts and only
// show is skipped.
void HatchFeedPanel::CareLater(float seconds, std::function<void()> show) {
    pendingCare_ = true;
    framework::SchudleManger::Instance()->Schudle(
        this,
        [this, show = std::move(show)] {
            FinishCare();
            if (!inClosing) show();
        },
        seconds);
}

// Delivers the pending care once, whether the timer or OnDestroy gets here first. The flag is
// cleared before the model is called, so the later of the two finds nothing to do.
void HatchFeedPanel::FinishCare() {
    if (!pendingCare_) return;
    pendingCare_ = false;
    // At the end of the run the model may be gone before the screen.
    if (GooseryManager* model = GooseryManager::Existing()) model->OnTodayHatchOrFeedSuccess();
}

// Covers a screen destroyed before the care timer ran, for example 0.5 s into the 1.3 s of an egg
// care: the fodder is already gone, so the care must still be counted.
void HatchFeedPanel::OnDestroy() { FinishCare(); }

// Gives a button its click sound and action. The handler is keyed by this screen and key, so
// removing it before adding it keeps a repeated stage entry from making one tap act twice.
void HatchFeedPanel::Wire(engine::Button* button, const std::string& key, std::function<void()> action) {
    if (!button) return;
    const auto handler = engine::Delegate<void()>::Keyed(this, key, [action = std::move(action)] {
        framework::SoundManager::Instance()->TryPlayClickEffect();
        action();
    });
    button->onClick.Remove(handler);
    button->onClick.Add(handler);
}

// The part the egg and gosling refreshes share. The care buttons and the countdown exclude each
// other: once the growth day is complete, only the countdown to the next day shows.
void HatchFeedPanel::ShowGrowthAndDay(engine::Text* progessText, engine::Image* barFill, engine::GameObject* btns,
                                      engine::GameObject* hatchAfter, engine::Text* countdown) {
    SetText(progessText, Model()->GetLifecyleTextDays());
    SetFill(barFill, Model()->GetBarFillProgess());
    const bool done = Model()->ToDayHatchSuccess();
    Show(btns, !done);
    Show(hatchAfter, done);
    if (done) StartCountdown(countdown);
}

// Pays for one care action. On true the fodder is taken and input is blocked, and the caller must
// see that OpenPanelRaycast(true) follows, or the screen stays blocked. On false nothing was taken
// and input is as before.
bool HatchFeedPanel::TakeFodder(int (*stock)(), void (*setStock)(int), int cost, void (HatchFeedPanel::*refresh)()) {
    if (stock() < cost) return false;
    // Asked before the stock is reduced, because the model refuses a care on a full day and the
    // fodder would be lost. The refresh brings the screen in line with the day's real state.
    if (DayAlreadyComplete()) {
        (this->*refresh)();
        return false;
    }
    setStock(stock() - cost);
    OpenPanelRaycast(false);
    return true;
}

void HatchFeedPanel::StartCountdown(engine::Text* text) {
    if (text) framework::Timer::CreateTimer(text->gameObject(), Model()->GetTodayLeftSecond(), 1, -1, true, true, {});
}

// The roll must come first: after three cares yesterday and a tap just past midnight, the old
// count would still report a full day.
bool HatchFeedPanel::DayAlreadyComplete() {
    Model()->RollDay();
    return Model()->IsDayFull();
}

// Not a mere query: it raises the stage in the model when the goal is reached. Callers keep the
// result instead of asking again for the same care.
bool HatchFeedPanel::CheckCanUpLoad() { return Model()->CheckCanUpgrad(); }

// ---- egg --------------------------------------------------------------------------------

void HatchFeedPanel::EnterEggStage() {
    auto& ic = *hatchEggContent_IC;
    if (!hatchEggAnimator && ic.self) hatchEggAnimator = ic.self->GetComponent<engine::Animator>();
    Show(ic.self, true);
    Wire(ic.hatchBtn, "EggHatch", [this] { OnClickHatchAllBtn(); });
    Wire(ic.payRescueBtn, "EggPayRescue", [this] { OnClickSunResuceCost([this] { RefreshEggStage(); }); });
    Wire(ic.watchAdBtn, "EggWatchAd", [this] { OnClickVideoRescue([this] { RefreshEggStage(); }); });
    RefreshEggStage();
}

void HatchFeedPanel::RefreshEggStage() {
    // Rolled before any reading, so that a midnight passed with the screen open does not leave
    // yesterday's care count or rescue state on display.
    Model()->RollDay();
    auto& ic = *hatchEggContent_IC;
    // Without a goose the model returns nothing, and a default SaveMode takes its place.
    const SaveMode mode = Model()->GetCurrentSaveMode().value_or(SaveMode{});
    const bool frozen = Frozen(mode);
    const int sun = GooseryManager::SunAmount();
    Show(ic.light, !frozen);
    SetInteractable(ic.hatchBtn, sun >= GooseryManager::CostForGooseAmount);
    // In the video rescue state the two rescue buttons take the place of the hatch button, and the
    // frozen egg that of the normal one.
    Show(ic.watchAdBtn, mode.isVideoAds);
    Show(ic.payRescueBtn, mode.isVideoAds);
    Show(ic.hatchBtn, !mode.isVideoAds);
    Show(ic.normalEgg, !mode.isVideoAds);
    Show(ic.frozenEgg, mode.isVideoAds);
    SetText(ic.descript, frozen ? kFrozenEggText
                                : Format(kSunText, std::to_string(sun) + "/" +
                                                       std::to_string(GooseryManager::CostForGooseAmount)));
    ShowGrowthAndDay(ic.progessText, ic.bar_fill, ic.btns, ic.hatchAfter, ic.hatchAfterCountDown);
}

// One care of the egg. The rest of the work waits in CareLater until the sun animation has had its
// time.
void HatchFeedPanel::OnClickHatchAllBtn() {
    if (!TakeFodder(&GooseryManager::SunAmount, &GooseryManager::SetSunAmount, GooseryManager::CostForGooseAmount,
                    &HatchFeedPanel::RefreshEggStage))
        return;
    if (auto* animator = hatchEggAnimator.Get()) animator->Play("HatchSun");
    CareLater(kEggCareSeconds, [this] {
        // Drawn before the stage check, while the goose is still an egg, so the bar shows the care
        // just given.
        RefreshEggStage();
        float delay = kAutoCloseSeconds;
        // When the egg hatches, the gosling content replaces it within the same screen, and the
        // longer close delay gives time to see it.
        if (CheckCanUpLoad()) {
            Show(_hatchEggContent, false);
            EnterGoslingStage();
            OpenPanelRaycast(true);
            SomeExtend::MyInvoke(onClosePane);
            delay = kAutoCloseAfterStageSeconds;
        } else {
            OpenPanelRaycast(true);
        }
        // The screen stays open only if another care is possible now. Starting with 6 sun, the
        // first care leaves 3 and it stays; starting with 5, it leaves 2 and the automatic close
        // begins.
        const bool another = !Model()->ToDayHatchSuccess() &&
                             GooseryManager::SunAmount() >= GooseryManager::CostForGooseAmount;
        if (!another) DoAutoClose(delay);
    });
}

// ---- gosling ----------------------------------------------------------------------------

void HatchFeedPanel::EnterGoslingStage() {
    auto& ic = *hatchGoslingContent_IC;
    if (ic.growthGooseArmature) growthGooseArmature = ic.growthGooseArmature->GetComponent<engine::ArmatureComponent>();
    if (ic.goseeArmature) goseeArmature = ic.goseeArmature->GetComponent<engine::ArmatureComponent>();
    // The growing gosling is shown only by DoHatchCheckUpLoad, when the stage has changed.
    Show(ic.growthGooseArmature, false);
    if (!hatchGoslingAnimator && ic.self) hatchGoslingAnimator = ic.self->GetComponent<engine::Animator>();
    Wire(ic.hatchBtn, "GoslingHatch", [this] { OnClick_Gosling_HatchAllBtn(); });
    Wire(ic.watchAdBtn, "GoslingWatchAd", [this] { OnClickVideoRescue([this] { RefreshGoslingStage(); }); });
    Wire(ic.payRescueBtn, "GoslingPayRescue", [this] { OnClickSunResuceCost([this] { RefreshGoslingStage(); }); });
    Show(ic.self, true);
    RefreshGoslingStage();
}

void HatchFeedPanel::RefreshGoslingStage() {
    Model()->RollDay();
    auto& ic = *hatchGoslingContent_IC;
    const SaveMode mode = Model()->GetCurrentSaveMode().value_or(SaveMode{});
    const bool frozen = Frozen(mode);
    const int grass = GooseryManager::GrassAmount();
    SetInteractable(ic.hatchBtn, grass >= GooseryManager::CostForGooseAmount);
    Show(ic.watchAdBtn, mode.isVideoAds);
    Show(ic.payRescueBtn, mode.isVideoAds);
    Show(ic.hatchBtn, !mode.isVideoAds);
    Show(ic.sickGosee, mode.isVideoAds);
    Show(ic.goseeArmature, !mode.isVideoAds);
    SetText(ic.descript,
            Format(kGrassText, std::to_string(grass) + "/" + std::to_string(GooseryManager::CostForGooseAmount)));
    // A frozen gosling has no text of its own as the egg has, so the fodder line is hidden
    // instead.
    Show(ic.descript, !frozen);
    ShowGrowthAndDay(ic.progessText, ic.bar_fill, ic.btns, ic.hatchAfter, ic.hatchAfterCountDown);
}

void HatchFeedPanel::OnClick_Gosling_HatchAllBtn() {
    if (!TakeFodder(&GooseryManager::GrassAmount, &GooseryManager::SetGrassAmount, GooseryManager::CostForGooseAmount,
                    &HatchFeedPanel::RefreshGoslingStage))
        return;
    if (auto* animator = hatchGoslingAnimator.Get()) animator->Play("HatchGrass");
    CareLater(kGrassCareSeconds, [this] {
        // Stays 0 when the armature is missing, so the growth step below follows without a wait
        // for eating.
        float eat = 0;
        if (auto* armature = goseeArmature.Get()) {
            armature->Play(kCareAnimation, 1);
            eat = armature->Duration(kCareAnimation);
        }
        RefreshGoslingStage();
        // Asked after the refresh, so the gosling content is drawn for the last time with the
        // gosling's own values.
        const bool up = CheckCanUpLoad();
        // The close delay starts now and runs alongside the eating and growing animations, not
        // after them.
        if (Model()->ToDayHatchSuccess() || GooseryManager::GrassAmount() < GooseryManager::CostForGooseAmount)
            DoAutoClose(up ? kAutoCloseAfterStageSeconds : kAutoCloseSeconds);
        // On a stage change input stays blocked while the gosling eats; DoHatchCheckUpLoad opens
        // it again.
        if (!up) {
            OpenPanelRaycast(true);
            return;
        }
        Later(eat, [this] { DoHatchCheckUpLoad(); });
    });
}

// Swaps the eating gosling for the growing one and moves to the geese once that animation has
// played. A missing armature gives a wait of 0, so the stage change still goes through.
void HatchFeedPanel::DoHatchCheckUpLoad() {
    OpenPanelRaycast(true);
    auto& ic = *hatchGoslingContent_IC;
    Show(ic.goseeArmature, false);
    Show(ic.growthGooseArmature, true);
    float growth = 0;
    if (auto* armature = growthGooseArmature.Get()) {
        armature->Play(kCareAnimation, 1);
        growth = armature->Duration(kCareAnimation);
    }
    Later(growth, [this] { ShowGeeseAfterGrowth(); });
}

// The goose is already at the geese stage in the model; this only brings the screen up to date
// before onClosePane is told.
void HatchFeedPanel::ShowGeeseAfterGrowth() {
    Show(_hatchGoslingContent, false);
    EnterGeeseStage();
    SomeExtend::MyInvoke(onClosePane);
}

// ---- geese ------------------------------------------------------------------------------

void HatchFeedPanel::EnterGeeseStage() {
    auto& ic = *geeseContent_IC;
    // The animator on the screen's own object is preferred; the one on the geese content serves
    // when there is none.
    geeseAnimator = gameObject()->GetComponent<engine::Animator>();
    if (!geeseAnimator && ic.self) geeseAnimator = ic.self->GetComponent<engine::Animator>();
    if (ic.adultGooseArmature) adultGooseArmature = ic.adultGooseArmature->GetComponent<engine::ArmatureComponent>();
    Show(ic.self, true);
    RefreshGeeseStage();
    Wire(ic.resuceCostBtn, "GeeseRescue", [this] { OnClickResuceCost(); });
    Wire(ic.videoBtn, "GeeseVideo", [this] { OnClickVideoRescue([this] { RefreshGeeseStage(); }); });
    Wire(ic.payRescueBtn, "GeesePayRescue", [this] { OnClickSunResuceCost([this] { RefreshGeeseStage(); }); });
    Wire(ic.feedBtn, "GeeseFeed", [this] { OnClickFeedToGeese(); });
    Wire(ic.exChangeBtn, "GeeseExchange", [this] { OnClickExChangeEggBtn(); });
}

void HatchFeedPanel::RefreshGeeseStage() {
    Model()->RollDay();
    auto& ic = *geeseContent_IC;
    const SaveMode mode = Model()->GetCurrentSaveMode().value_or(SaveMode{});
    Show(ic.resuceWantToTalk, mode.isCost);
    Show(ic.videoWantToTalk, mode.isVideoAds);
    const int grass = GooseryManager::GrassAmount();
    SetText(ic.feedDescript,
            Format(kGrassText, std::to_string(grass) + "/" + std::to_string(GooseryManager::CostForBigGooseAmount)));
    // Geese need 5 grass a feeding: 4 shows as "4/5" with the button off.
    SetInteractable(ic.feedBtn, grass >= GooseryManager::CostForBigGooseAmount);
    const int goldEggs = GooseryManager::GoldEggAmount();
    SetText(ic.exChangeDescript, Format(kGoldEggText, std::to_string(goldEggs)));
    SetInteractable(ic.exChangeBtn, goldEggs >= 1);
    // Unlike the bar of the younger stages, this one shows today's feedings rather than growth:
    // one of three fills a third.
    SetFill(ic.bar_fill, Model()->GetBigGooseHatchProgess());
    const bool done = Model()->ToDayHatchSuccess();
    Show(ic.feedBtn, !done);
    Show(ic.progess, !done);
    Show(ic.hatchAfter, done);
    if (done) StartCountdown(ic.hatchAfterCountDown);
    // Must follow the stock test above, which would otherwise switch feeding back on for a frozen
    // goose with enough grass.
    if (Frozen(mode)) {
        SetInteractable(ic.feedBtn, false);
        if (auto* armature = adultGooseArmature.Get()) armature->Stop();
    }
}

// Like the other two care taps, but with no stage check and no automatic close: the geese are the
// last stage, and the screen stays open for the egg exchange.
void HatchFeedPanel::OnClickFeedToGeese() {
    if (!TakeFodder(&GooseryManager::GrassAmount, &GooseryManager::SetGrassAmount, GooseryManager::CostForBigGooseAmount,
                    &HatchFeedPanel::RefreshGeeseStage))
        return;
    if (auto* animator = geeseAnimator.Get()) animator->Play("HatchGrass");
    CareLater(kGrassCareSeconds, [this] {
        if (auto* armature = adultGooseArmature.Get()) armature->Play(kCareAnimation, 1);
        RefreshGeeseStage();
        OpenPanelRaycast(true);
    });
}

// Turns all gold eggs into chips at once, each worth twice the current chip award. With an award
// of 500 and 3 eggs, perEgg is 1000 and the total 3000.
void HatchFeedPanel::OnClickExChangeEggBtn() {
    const int eggs = GooseryManager::GoldEggAmount();
    if (eggs <= 0) return;
    // Emptied before the chips are credited, so the same eggs cannot be exchanged again.
    GooseryManager::SetGoldEggAmount(0);
    const int perEgg = static_cast<int>(static_cast<float>(2 * data::RecordManager::Instance().Award_Chips_Amount()));
    // One factor is widened before multiplying, so a large number of eggs does not overflow an
    // int.
    const int64_t total = static_cast<int64_t>(eggs) * perEgg;
    // Credited now: the popup only announces it, so leaving with the popup open loses nothing.
    data::RecordManager::Instance().AddChips(total, true);
    GooseEggPanel::OpenPanel(data::ObjectType::Chips, Format(kChipsText, std::to_string(total)), {});
    // The stock is now 0, so this also switches the exchange button off.
    RefreshGeeseStage();
}

// ---- rescue -----------------------------------------------------------------------------

void HatchFeedPanel::OnClickVideoRescue(std::function<void()> onSuccessBackDo) {
    services::AdsSuperManager::Instance()->PlayVideoAD(services::AdsSuperManager::VideoCallback::Lambda(
        [this, onSuccessBackDo = std::move(onSuccessBackDo)](bool isReward) {
            // A video that earned no reward changes nothing, and the rescue buttons stay for
            // another try.
            if (!isReward) return;
            // The model is updated before the callback, because the callback's refresh reads the
            // rescue state from it.
            Model()->OnSaveSuccessBack();
            SomeExtend::MyInvoke(onSuccessBackDo);
        },
        this));
}

// The paid counterpart of the video rescue, offered in all three stages; the caller passes its own
// stage's refresh. A failed purchase leaves the goose frozen.
void HatchFeedPanel::OnClickSunResuceCost(std::function<void()> onSuccessBackDo) {
    services::InAppPurchManager::Instance()->Purch(
        kSunRescueGoods, services::InAppPurchManager::BuyCallback::Lambda(
                             [this, onSuccessBackDo = std::move(onSuccessBackDo)](bool ok, const std::string&) {
                                 if (!ok) return;
                                 Model()->OnSaveSuccessBack();
                                 SomeExtend::MyInvoke(onSuccessBackDo);
                             },
                             this));
}

// The geese's separate rescue purchase, under different goods. Only the geese stage wires it, so
// it refreshes that stage directly.
void HatchFeedPanel::OnClickResuceCost() {
    services::InAppPurchManager::Instance()->Purch(
        kRescueGoods, services::InAppPurchManager::BuyCallback::Lambda(
                          [this](bool ok, const std::string&) {
                              if (!ok) return;
                              Model()->OnSaveSuccessBack();
                              RefreshGeeseStage();
                          },
                          this));
}

// ---- developer buttons ------------------------------------------------------------------

bool HatchFeedPanel::DeveloperToolsOn() const { return framework::AppConst::DeveloperTools; }

// Lets the screen start afresh from the changed model. The reopen passes justo as true, so it
// needs no fodder, but a skip still pending in CheckOpenPanel would use it up.
void HatchFeedPanel::CloseAndReopen() {
    OnCloseBtnClick();
    // The screen is gone by then: the reopen belongs to the model, which lives for the run.
    framework::SchudleManger::Instance()->Schudle(Model(), [] { CheckOpenPanel(true, false); }, kReopenSeconds);
}

void HatchFeedPanel::OnAddOneDayDebugClick() {
    // Once closing has begun, further taps are ignored, so one change leads to one reopen.
    if (!DeveloperToolsOn() || inClosing) return;
    Model()->AddOneDay();
    CloseAndReopen();
}

void HatchFeedPanel::OnAddFoodClick() {
    if (!DeveloperToolsOn() || inClosing) return;
    Model()->AddFood();
    CloseAndReopen();
}

void HatchFeedPanel::OnHatchSuccessDebugClick() {
    if (!DeveloperToolsOn() || inClosing || !Model()->Goose_ReadOnly()) return;
    // Copied before the calls below, since CheckCanUpLoad may raise the stage and the choice of
    // transition depends on the old one.
    const GooseLifeType stage = Model()->Goose_ReadOnly()->gooseLifeType;
    Model()->HatchSuccess();
    if (!CheckCanUpLoad()) {
        CloseAndReopen();
        return;
    }
    if (stage == GooseLifeType::Egg) {
        Show(_hatchEggContent, false);
        EnterGoslingStage();
        OpenPanelRaycast(true);
        SomeExtend::MyInvoke(onClosePane);
        Later(kAutoCloseSeconds, [this] { CloseAndReopen(); });
    } else {
        // From the gosling the growth animation leads on to the geese, as after a real feeding,
        // and the screen is not reopened.
        Later(kAutoCloseSeconds, [this] { DoHatchCheckUpLoad(); });
    }
}

// Brings the goose to one growth day before its next stage, so the stage change itself can be
// tried by hand.
void HatchFeedPanel::OnHatchLastClick() {
    if (!DeveloperToolsOn() || inClosing || !Model()->Goose_ReadOnly()) return;
    const Goose& goose = *Model()->Goose_ReadOnly();
    if (goose.gooseLifeType == GooseLifeType::Geese) return;
    // Worked out once before the loop, as goose refers to the live record that HatchSuccess works
    // on. With a goal of 7 and 2 days done it gives 4 calls, one fewer than the 5 days lacking. A
    // missing table row gives a goal of -1, so the count is negative and the loop does not run.
    const int times = Model()->GetStageGoal() - goose.lifecycleDayAmount - 1;
    for (int i = 0; i < times; ++i) Model()->HatchSuccess();
    CloseAndReopen();
}

}  // namespace goose
