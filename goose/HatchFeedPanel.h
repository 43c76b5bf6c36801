#pragma once
// The hatch-and-feed screen: a popup showing the goose in its stage (the egg hatched with Sun,
// the gosling hatched with Grass, the geese fed with Grass), with the day's care action, the
// rescue of a frozen goose (rewarded video or purchase) and the exchange of gold eggs for chips.
// The rules and numbers are the goose model's; the screen takes the fodder, plays the
// animations, calls the model and refreshes.
//
// Every delayed step and animation follow-up is bound to the screen and skipped once it is
// closing, so a close (the player's or the automatic one) never leads to a call on a screen
// that is gone; only the model's count of a care action whose fodder was taken still runs. The developer buttons are shown and work only with the developer switch.
//
// It also carries the rule that decides when the screen opens by itself (CheckOpenPanel).
#include <functional>
#include <memory>
#include <string>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ArmatureComponent.h"
#include "goose/HatchFeedPanelCtrl_Base.h"

namespace goose {

class HatchFeedPanel : public HatchFeedPanelCtrl_Base {
public:
    // Its Update asks for a frame at each check of the video buttons.
    HatchFeedPanel() { AsksForItsFrames(); }

    // The open rule: a goose exists, its day is not complete and its stage's stock holds at
    // least CostForGooseAmount.
    static bool CheckCanHatchAutoOpenPanel();
    // Opens the screen when `justo` or the rule holds, unless the previous call asked for the
    // next one to be swallowed (`intervalOpenPanelOfSummaryShowedFrom`); returns whether it
    // asked for the screen. Nothing opens without a goose.
    static bool CheckOpenPanel(bool justo, bool intervalOpenPanelOfSummaryShowedFrom);
    // Run when the screen closes and when the stage changes in the open screen (the caller's
    // refresh); cleared by the close.
    static inline std::function<void()> onClosePane;
    // Forgets the open rule's state (tests).
    static void ResetForTest();

    static inline const std::string kSunText = "You have {0} sun source.";
    static inline const std::string kFrozenEggText = "The goose egg had been frozen";
    static inline const std::string kGrassText = "You have {0} grass.";
    static inline const std::string kGoldEggText = "You have {0} gold eggs.";
    static inline const std::string kChipsText = "You have got {0} chips";

    std::unique_ptr<HatchEggContent_IC> hatchEggContent_IC;
    std::unique_ptr<HatchGoslingContent_IC> hatchGoslingContent_IC;
    std::unique_ptr<GeeseContent_IC> geeseContent_IC;
    engine::Ref<engine::Animator> hatchEggAnimator;
    engine::Ref<engine::ArmatureComponent> goseeArmature;
    engine::Ref<engine::ArmatureComponent> growthGooseArmature;
    engine::Ref<engine::Animator> hatchGoslingAnimator;
    engine::Ref<engine::Animator> geeseAnimator;
    engine::Ref<engine::ArmatureComponent> adultGooseArmature;
    float tiemr = 0;  // seconds since the video buttons were last refreshed

    void OnCloseBtnClick() override;
    void OnAddOneDayDebugClick() override;
    void OnHatchSuccessDebugClick() override;
    void OnAddFoodClick() override;
    void OnHatchLastClick() override;

    // Closes the screen as the close button does, `time` seconds of scaled time from now.
    void DoAutoClose(float time);
    // false shows the touch blocker, true hides it.
    void OpenPanelRaycast(bool state);
    bool AutoCloseRunning() const { return static_cast<bool>(closeRoutine_); }

    void OnClickHatchAllBtn();
    void OnClick_Gosling_HatchAllBtn();
    void OnClickFeedToGeese();
    void OnClickExChangeEggBtn();
    void OnClickSunResuceCost(std::function<void()> onSuccessBackDo);
    void OnClickResuceCost();
    void OnClickVideoRescue(std::function<void()> onSuccessBackDo);
    void OnClickHatchAginBtn() {}
    bool CheckCanUpLoad();

    void RefreshEggStage();
    void RefreshGoslingStage();
    void RefreshGeeseStage();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // A care action whose fodder was taken is counted even when the screen goes first.
    void OnDestroy() override;

private:
    void EnterEggStage();
    void EnterGoslingStage();
    void EnterGeeseStage();
    void DoHatchCheckUpLoad();
    void ShowGeeseAfterGrowth();
    engine::Coroutine CloseWait(float time);
    // Runs `step` after `seconds` of scaled time, unless the screen is gone or closing.
    void Later(float seconds, std::function<void()> step);
    // The model step of a care action after its animation, then `show` (skipped once the
    // screen is closing); the fodder is already taken, so the step is never lost.
    void CareLater(float seconds, std::function<void()> show);
    void FinishCare();
    // Wires a content button: the click sound, then `action`.
    void Wire(engine::Button* button, const std::string& key, std::function<void()> action);
    void StartCountdown(engine::Text* text);
    // The growth bar and text, and the care buttons or, once today's day is complete, the
    // countdown to the next goose day.
    void ShowGrowthAndDay(engine::Text* progessText, engine::Image* barFill, engine::GameObject* btns,
                          engine::GameObject* hatchAfter, engine::Text* countdown);
    // Takes `cost` of a fodder stock for one care action and blocks input; false, taking
    // nothing, when the stock is short or today's actions are all done (then `refresh` runs).
    bool TakeFodder(int (*stock)(), void (*setStock)(int), int cost, void (HatchFeedPanel::*refresh)());
    // Closes as the close button does and opens the screen again 2.5 s later.
    void CloseAndReopen();
    bool DeveloperToolsOn() const;
    // The day roll, then whether today's care actions are all done (nothing may be taken then).
    bool DayAlreadyComplete();

    static inline bool intervalOpenPanelOfSummaryShowed = false;
    engine::CoroutineHandle closeRoutine_;
    bool pendingCare_ = false;
};

}  // namespace goose
