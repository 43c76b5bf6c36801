#pragma once
// The bar across the play screen and the driver of the round. Every frame, unless paused, it
// advances the round state machine on the real-time clock: the fly-in of the card items, the
// 3-2-1-go countdown, the calling of the balls (one every HatchIntervalTime seconds), the recheck
// phase (the 20-second timer, the extra-ball and rocket offers) and the hand-over to the end of
// the round. It owns the ball tray, the power-up bar, the goose-food counter, the count of balls
// left, the timer buttons and the number board, and runs the tutorial's in-round steps.
//
// Clocks: the state machine reads the real-time clock; the timed steps it starts (fly-in
// completion, the extra-ball ready-go sequence, tweens) run on scaled time.
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/tween/Tween.h"
#include "data/ObjectType.h"
#include "framework/managers/KeyValuesUpdate.h"
#include "screens/play/GameTopBarCtrl_Base.h"

namespace core {
class LC_Ball;
}

namespace screens {

class GamePanel;
class SubStatusBoard;
class CountDownUI;
class BuyExtraBall;
class RocketBoostPanel;

class GameTopBar : public GameTopBarCtrl_Base {
public:
    enum class FSM_State : int {
        States_None = 0,
        Game_Prepare = 1,
        Game_StarrCountDown = 2,
        Game_CallBall = 3,
        Game_RecheckTime = 4,
        GameSummary = 5,
    };

    static constexpr int CountDownStepMax = 4;
    static constexpr int kTraySlots = 7;
    // An offer's explanation is open: the recheck timer does not count down.
    static bool& inBuyBallOrRocketStates();

    engine::Ref<GamePanel> gamePanel;
    engine::Ref<SubStatusBoard> subStatusBoard;
    FSM_State currentState = FSM_State::States_None;
    bool BeenPause = false;
    bool clickToSummary = false;
    bool flyingItemsComplete = false;
    int _countDownStep = 0;
    double _lastCountDownTime = 0;
    float _countDownIntervalTime = 1.0f;
    double _lastHatchTime = 0;
    int _leftTimeCounter = 0;
    double _lastRemedyTime = 0;
    bool createdExtraBall = false;
    bool buyExtraBallSuccessTag = false;
    bool banBall_RollWithList = false;
    engine::Ref<CountDownUI> countDownUI;
    engine::Ref<BuyExtraBall> buyExtraBall;
    engine::Ref<RocketBoostPanel> rocketBoostPanel;
    std::vector<engine::Ref<engine::RectTransform>> uiTransShowBallPos;
    std::vector<engine::Ref<core::LC_Ball>> _onShowBallList;
    engine::Ref<engine::ParticleEmitter> particlePowerup;
    int _powerupsBoardStep = 0;
    bool guideHintGameOpened = false;
    int cellRowId = 0;
    GameTopBarPos_IC bigCardMode;
    GameTopBarPos_IC smallCardMode;

    float PowerupsTimeProcess() const { return _powerupsTimeProcess; }
    void SetPowerupsTimeProcess(float value);

    // --- Set-up, called by the play screen ---
    void InitGameTopBar(GamePanel* panel);
    virtual void StateStart_Prepare();
    void InitDiamodInfo();
    void RefenGameTopLayout();
    void CloseTopBar();
    void StartCallBall();
    void DoToSummary();

    // --- Offers ---
    void OnClickOpenExtraBall();
    void BackFromBuyExtraBall(bool success);
    void BackFromRocket(bool success);

    // --- Buttons ---
    void OnOptionBtnClick() override;
    void OnAddPowerUpsClick() override;
    void OnTimeLeftClick() override;
    void OnTimeLeftJustEndBtnClick() override;

    // --- Ball tray, power-up bar and goose-food counter ---
    void Ball_Hatch(int number);
    void Ball_HatchExtra();
    void Ball_RollWithList();
    void Ball_Delete(core::LC_Ball* ball);
    void Ball_FreshLeftInfo();
    void InitPowerupsBoard();
    bool PowerupsBoard_SetWaiting();
    void PowerupsBoard_Update();
    void PowerupsBoard_FlyOut(data::ObjectType kind);
    void ParticlePlay();
    void ParticleStop();
    void AddPowerSuccess(const framework::KeyValuesUpdate* message);
    void UpdateDiamodPoint();
    void GotAward_Diamod(const framework::KeyValuesUpdate* message);
    void InGuideOfGetBingo(const framework::KeyValuesUpdate* message);

    // The text of the recheck timer for a number of seconds: "00:20", "00:07".
    static std::string TimerText(int seconds);

    static constexpr float kFillSeconds = 0.8f;
    static constexpr float kRollSeconds = 1.0f;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // One frame of the state machine.
    void StateUpdate(double now);
    FSM_State NextState(double now);
    void EnterState(FSM_State state);
    FSM_State CountDownUpdate(double now);
    FSM_State CallBallUpdate(double now);
    FSM_State RecheckUpdate(double now);
    void Ball_HatchUpdate(double now);
    void StateStart_CallBall();
    void StateStart_ReCheck();
    void RefreshRecheckTimer();
    void SetTimerButtonsShown(bool shown);
    engine::Coroutine ExtraBallSequence();
    void InitLayout();
    void UpdateGameTopLayout(const GameTopBarPos_IC& anchors);
    void SetBallRota(bool big);
    void SubscribeMessages();
    void UnsubscribeMessages();
    void DoGuideBallStep();
    void OnGuideCellTapped(int row);
    void FillTo(float value);
    engine::GameObject* SpawnBall();
    static float BallRotation(bool big) { return big ? 0.0f : 90.0f; }
    bool FoodDealt() const;

    float _powerupsTimeProcess = 0;
    engine::Tween fillTween_;
};

}  // namespace screens
