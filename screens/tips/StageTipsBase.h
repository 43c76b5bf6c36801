#pragma once
// The how-to-play panel of a mode, opened from the bet screen: a title and a description from the
// tips table, and a self-playing demo card on which a few balls are called and daubed
// automatically, over and over. It drives a real rules object of the mode (made by name) and a
// real card view, so every mode demonstrates itself with its own rules; while the panel is open
// that rules object is GameCore::Instance() and the round's card count is 1. Every demo cycle
// builds a real one-card round, so it counts in the record's played-cards counter and in the
// planner's statistics of the stage's room.
//
// The base of the per-mode tips panels. A mode plugs in by:
//  - its rules class overriding GameCore::RebuildForTipsData(ballsLength): the balls that play its
//    demo on card 0 (the base answers none);
//  - a layout "Prefabs/StageTips/<Mode>Tips" carrying StageTipsBase or its own subclass (without
//    one the generic "Prefabs/StageTips/StageTipsBase" opens);
//  - optionally overriding, in a subclass, the steps below. An override of CreationStep or
//    FirstFrameStep that keeps the demo calls the base first; an override of DoLoopAnim uses the
//    fields below and the same operations of the rules object and the card as the base loop.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/rules/GameCore.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "framework/panels/GameAsset.h"
#include "screens/tips/StageTipsBaseCtrl_Base.h"

namespace core {
class LC_CardBase;
}

namespace screens {

class StageTipsBase : public StageTipsBaseCtrl_Base {
public:
    static constexpr int kDemoBalls = 5;
    static constexpr float kDemoBallWait = 2.2f;
    static constexpr float kCardShownWait = 1.0f;
    static constexpr float kLimitWait = 1.0f;
    static constexpr float kCycleEndWait = 4.8f;
    static constexpr float kCloseHintSeconds = 2.0f;
    static constexpr float kCloseSeconds = 0.5f;
    static inline const std::string kGuideKey = "StageTipsBaseGuide";
    static inline const std::string kLoopName = "DoLoopAnim";

    std::shared_ptr<core::GameCore> gameCore;
    engine::Ref<core::LC_CardBase> lC_CardBase;
    int callBallCount = 6;
    std::vector<int> currentCallBallList;
    std::function<void(int)> overHatchBallFakeEvent;
    float callBallWait = 1.0f;

    // The panel that was opened (used to close it) and what runs after it has closed.
    static std::optional<framework::GameAsset>& currentGameAsset();
    static inline std::function<void()> overStageTipEvent;

    // Opens the tips panel of GameCore::currentThemeType(): its own layout, else the generic one.
    static void OpenTips(std::function<void()> overStageTipEvent);

    // The close button: the panel closes with its animation; 0.5 s later overStageTipEvent runs.
    void OnCloseBtnClick() override;
    bool Closing() const { return closing_; }
    // The demo card currently shown, or null between cycles.
    core::LC_CardBase* DemoCard() const { return demoCard_.Get(); }

    // Runs when the panel is created: widgets, the template card, the rules object.
    virtual void CreationStep();
    // Finds or creates the hidden template card.
    void LoadCardBase();
    // Runs on the panel's first frame: texts, the demo loop, the close hint.
    virtual void FirstFrameStep();
    // Title and description from the tips table.
    void InitTipsDes();
    virtual void ReCheck(core::LC_CardBase* newCard) { (void)newCard; }
    virtual void CardDestory(core::LC_CardBase* newCard) { (void)newCard; }
    // The demo loop, repeated until the panel is destroyed.
    virtual engine::Coroutine DoLoopAnim();

protected:
    void Awake() override { CreationStep(); }
    void Start() override { FirstFrameStep(); }

    // Binds the widgets and wires the close button (what every creation step does first).
    void BindWidgets();
    // Starts DoLoopAnim by name (a subclass's override replaces it).
    void StartLoop();
    // The steps of a demo cycle, for DoLoopAnim and its overrides. The start plans the one-card
    // round again, takes its demo balls (currentCallBallList) and shows a fresh copy of the card
    // filled as card 0 (false when no card could be made); then the ball handlers are taken as
    // they are (overHatchBallFakeEvent); each demo ball is recorded as called, handed to them and
    // auto-daubed; the end destroys the card.
    bool StartDemoCycle();
    void TakeBallHandlers();
    void CallDemoBall(int ball);
    void EndDemoCycle();
    engine::Ref<core::LC_CardBase> demoCard_;

private:
    void ShowCloseHintOnce();
    bool closing_ = false;
};

}  // namespace screens
