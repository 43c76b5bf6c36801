/*
 * Drives a bingo round as a state machine: prepare, countdown, ball calling, recheck when the
 * balls run out, then summary. Update asks NextState for the state that should hold now, and
 * EnterState runs a state's entry work once, on the change. Numbers come from GameCore; each drawn
 * ball goes into the tray, triggers the panel's auto-daub and moves the power-up bar on by one
 * step. Offers, buttons and the tutorial steer the round through flags that the next update reads.
 * InitGameTopBar must run before StartCallBall.
 */
#include "screens/play/GameTopBar.h"

#include <algorithm>

#include "core/rules/GameCore.h"
#include "core/views/LC_Ball.h"
#include "core/views/LC_CardBase.h"
#include "core/views/LC_Cell.h"
#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/assets/ObjectPool.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/managers/Debuger.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/SysDefine.h"
#include "screens/play/BuyExtraBall.h"
#include "screens/play/CountDownUI.h"
#include "screens/play/GamePanel.h"
#include "screens/play/PlayScreenHooks.h"
#include "screens/play/RocketBoostPanel.h"
#include "screens/play/SubStatusBoard.h"

namespace screens {

namespace {
// What GameTopBar keeps for the life of the engine.
struct GameTopBarState {
    // While this is true the recheck timer stands still: RecheckUpdate goes on ticking but leaves
    // _leftTimeCounter alone.
    bool inBuyBallOrRocketStates = false;
};
GameTopBarState& Kept() { return engine::Engine::Local<GameTopBarState>(); }
}  // namespace

// One flag serves the whole engine instead of one per bar, so it outlives a round; InitGameTopBar,
// StateStart_Prepare and CloseTopBar each lower it.
bool& GameTopBar::inBuyBallOrRocketStates() { return Kept().inBuyBallOrRocketStates; }

using core::GameCore;
using data::ObjectType;
using framework::MessageCenter;
using framework::MessageType;
using framework::SoundManager;

namespace {
void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
template <typename W>
void SetShown(W* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}
bool IsShown(const engine::GameObject* go) { return go && go->ActiveSelf(); }
// The time stamps kept below and the time Update passes down both come from here, so they can be
// subtracted from each other.
double Clock() { return engine::Time::RealtimeSinceStartup(); }
// Can be null, so callers test it. The raw pointer owns nothing and is fetched anew in each method
// instead of being stored.
GameCore* Core() { return GameCore::Instance().get(); }
const engine::Color kRed{1, 0, 0, 1};
}  // namespace

// Pads to two digits behind a fixed minute part: 7 gives "00:07" and 12 gives "00:12".
std::string GameTopBar::TimerText(int seconds) {
    std::string digits = std::to_string(seconds);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return "00:" + digits;
}

// The value is kept beside the slider because the tween in FillTo reads it as its starting point.
void GameTopBar::SetPowerupsTimeProcess(float value) {
    _powerupsTimeProcess = value;
    if (_powerupSlider) _powerupSlider->SetValue(value);
}

// ---------------------------------------------------------------- set-up

void GameTopBar::InitGameTopBar(GamePanel* panel) {
    gamePanel = panel;
    inBuyBallOrRocketStates() = false;
    // Must come first: the event wiring, the component lookups and InitLayout all use the nodes
    // found here.
    FindObjs();
    InitUIEvent();
    if (_uiParticlePowerup) particlePowerup = _uiParticlePowerup->GetComponent<engine::ParticleEmitter>();
    if (_subStatusBoard) subStatusBoard = _subStatusBoard->GetComponent<SubStatusBoard>();
    // The child order of _hatchAddto defines the tray slots, child 0 being slot 0. They are
    // gathered here, before SpawnBall parents balls to the same node, and the clear keeps a second
    // set-up from doubling them.
    uiTransShowBallPos.clear();
    if (_hatchAddto)
        for (size_t i = 0; i < _hatchAddto->ChildCount(); ++i) uiTransShowBallPos.push_back(&_hatchAddto->Child(i)->Rect());
    InitLayout();
    SubscribeMessages();
}

// Reads both sets of anchors once; RefenGameTopLayout later picks one of them by card size.
void GameTopBar::InitLayout() {
    bigCardMode = GameTopBarPos_IC(_bigCardMode);
    smallCardMode = GameTopBarPos_IC(_smallCardMode);
    SetShown(_posPool, false);
}

// Each listener added here needs its counterpart in UnsubscribeMessages, or messages would still
// be bound to a destroyed bar.
void GameTopBar::SubscribeMessages() {
    MessageCenter::AddMsgListener(MessageType::MsgInfo_GotAward_GooseFood,
                                  MessageCenter::DelMessageDelivery::Bind(this, &GameTopBar::GotAward_Diamod));
    MessageCenter::AddMsgListener(MessageType::MsgInfo_CashAsset_PowerUpsChange,
                                  MessageCenter::DelMessageDelivery::Bind(this, &GameTopBar::AddPowerSuccess));
    MessageCenter::AddMsgListener(MessageType::GuideOfGetBingo,
                                  MessageCenter::DelMessageDelivery::Bind(this, &GameTopBar::InGuideOfGetBingo));
}

// The delegates are built again from the same object and method, which must match those given on
// subscribing.
void GameTopBar::UnsubscribeMessages() {
    MessageCenter::RemoveMsgListener(MessageType::MsgInfo_GotAward_GooseFood,
                                     MessageCenter::DelMessageDelivery::Bind(this, &GameTopBar::GotAward_Diamod));
    MessageCenter::RemoveMsgListener(MessageType::MsgInfo_CashAsset_PowerUpsChange,
                                     MessageCenter::DelMessageDelivery::Bind(this, &GameTopBar::AddPowerSuccess));
    MessageCenter::RemoveMsgListener(MessageType::GuideOfGetBingo,
                                     MessageCenter::DelMessageDelivery::Bind(this, &GameTopBar::InGuideOfGetBingo));
}

void GameTopBar::OnDestroy() { UnsubscribeMessages(); }

void GameTopBar::StateStart_Prepare() {
    // Lowered before the fly-in starts, because its callback raises the flag and could run before
    // the call returns.
    flyingItemsComplete = false;
    inBuyBallOrRocketStates() = false;
    InitPowerupsBoard();
    SetTimerButtonsShown(false);
    Ball_FreshLeftInfo();
    const engine::Vector2 from = _powerIcon ? _powerIcon->transform().Position() : engine::Vector2{};
    if (GamePanel* panel = gamePanel.Get())
        panel->FlyingObjectInGameStart(from, [ref = engine::MakeRef(this)] {
            // The flight may outlast the bar, so the callback holds a reference it can test
            // instead of a bare pointer. Raising the flag is what lets NextState leave
            // Game_Prepare.
            if (GameTopBar* bar = ref.Get()) bar->flyingItemsComplete = true;
        });
    // The recheck time is refilled per round here, and again after an extra-ball purchase.
    _leftTimeCounter = GameCore::RemedyTime;
}

void GameTopBar::StartCallBall() {
    // A click left over from an earlier round would send NextState straight to the summary.
    clickToSummary = false;
    InitDiamodInfo();
    // The first state is entered by hand, since StateUpdate runs entry work only when the state
    // changes.
    currentState = FSM_State::Game_Prepare;
    StateStart_Prepare();
}

void GameTopBar::DoToSummary() {
    if (GamePanel* panel = gamePanel.Get()) panel->DoToSummary();
}

void GameTopBar::CloseTopBar() {
    // Each of these windows is opened only when first needed, so any of them may be absent here.
    if (CountDownUI* ui = countDownUI.Get()) ui->Close();
    if (BuyExtraBall* offer = buyExtraBall.Get()) offer->Close();
    if (RocketBoostPanel* offer = rocketBoostPanel.Get()) offer->Close();
    // The round is over: an explanation that was open no longer holds a timer.
    inBuyBallOrRocketStates() = false;
}

// ---------------------------------------------------------------- state machine

void GameTopBar::Update() {
    // A pause stops the whole state machine but not the clock. After a pause longer than the hatch
    // interval, the next ball is therefore due on the first update.
    if (BeenPause) return;
    StateUpdate(Clock());
}

// Makes at most one transition per call. The new state is stored before its entry work runs, so
// code called from there already sees it.
void GameTopBar::StateUpdate(double now) {
    const FSM_State next = NextState(now);
    if (next == currentState) return;
    currentState = next;
    EnterState(next);
}

GameTopBar::FSM_State GameTopBar::NextState(double now) {
    // A click on the end button wins over every state. Once the summary is reached the same answer
    // equals the current state, so it isn't entered twice.
    if (clickToSummary) return FSM_State::GameSummary;
    switch (currentState) {
        case FSM_State::Game_Prepare: return flyingItemsComplete ? FSM_State::Game_StarrCountDown : currentState;
        case FSM_State::Game_StarrCountDown: return CountDownUpdate(now);
        case FSM_State::Game_CallBall: return CallBallUpdate(now);
        case FSM_State::Game_RecheckTime: return RecheckUpdate(now);
        default: return currentState;
    }
}

void GameTopBar::EnterState(FSM_State state) {
    switch (state) {
        case FSM_State::Game_Prepare: StateStart_Prepare(); break;
        case FSM_State::Game_StarrCountDown:
            // A panel that is still open is reused rather than opened a second time.
            if (!countDownUI) countDownUI = CountDownUI::OpenCountDownUI();
            break;
        case FSM_State::Game_CallBall: StateStart_CallBall(); break;
        case FSM_State::Game_RecheckTime: StateStart_ReCheck(); break;
        case FSM_State::GameSummary:
            if (GamePanel* panel = gamePanel.Get()) panel->DoToSummary();
            break;
        default: break;
    }
}

// Shows one step per interval. After the last step, CountDownStepMax, the counter is one past the
// limit, so that step stays visible for a full interval before the panel closes and calling
// begins.
GameTopBar::FSM_State GameTopBar::CountDownUpdate(double now) {
    if (now - _lastCountDownTime <= _countDownIntervalTime) return currentState;
    _lastCountDownTime = Clock();
    if (_countDownStep > CountDownStepMax) {
        if (CountDownUI* ui = countDownUI.Get()) ui->Close();
        // Emptied so that ExtraBallSequence opens a new panel for its ready and go.
        countDownUI = nullptr;
        return FSM_State::Game_CallBall;
    }
    if (CountDownUI* ui = countDownUI.Get()) ui->PlayCountDown(_countDownStep);
    ++_countDownStep;
    return currentState;
}

// Also reached on the way back from recheck, which is why it hides the timer and brings the
// power-up bar back.
void GameTopBar::StateStart_CallBall() {
    SetShown(_powerupsTimebar, true);
    PowerupsBoard_SetWaiting();
    SetTimerButtonsShown(false);
}

GameTopBar::FSM_State GameTopBar::CallBallUpdate(double now) {
    GameCore* core = Core();
    if (!core) return currentState;
    // Asked before the ball count, so a round that can end early goes to the summary even when
    // balls remain, and without passing through recheck.
    if (core->CanShortQuickGame()) {
        framework::Debuger::Log("Shot Over  Game", kRed);
        return FSM_State::GameSummary;
    }
    if (core->HatchBallLeftNum() <= 0) return FSM_State::Game_RecheckTime;
    Ball_HatchUpdate(now);
    return currentState;
}

void GameTopBar::Ball_HatchUpdate(double now) {
    if (now - _lastHatchTime < data::RecordManager::Instance().HatchIntervalTime()) return;
    // Stamped before the draw, so a draw that yields no ball also waits a full interval before the
    // next try.
    _lastHatchTime = Clock();
    GameCore* core = Core();
    const int ball = core ? core->HatchBallData() : 0;
    if (ball <= 0) return;
    Ball_Hatch(ball);
    Ball_FreshLeftInfo();
    // The auto-daub follows the draw and the display of the ball; the power-up bar counts balls,
    // so it advances only when one was really drawn.
    if (GamePanel* panel = gamePanel.Get()) panel->DoAutoClick();
    PowerupsBoard_Update();
}

void GameTopBar::Ball_FreshLeftInfo() {
    const int left = Core() ? Core()->HatchBallLeftNum() : 0;
    if (_numberLeftAmount) _numberLeftAmount->SetText(std::to_string(left));
    // With no balls left the counter is hidden instead of showing 0.
    SetShown(_numberLeft, left > 0);
}

void GameTopBar::SetTimerButtonsShown(bool shown) {
    SetShown(_timeLeft, shown);
    SetShown(_timeLeftJustEndBtn, shown);
}

void GameTopBar::RefreshRecheckTimer() {
    if (_timeLeftText) _timeLeftText->SetText(TimerText(_leftTimeCounter));
}

void GameTopBar::StateStart_ReCheck() {
    GameCore* core = Core();
    if (!core) return;
    // Only rounds that end by countdown show the timer. It shares its anchor with the power-up
    // bar, so one has to be hidden when the other appears.
    if (core->hadUsedCountDownEndGame) {
        if (_timeLeft && !_timeLeft->gameObject()->ActiveSelf()) {
            SetShown(_powerupsTimebar, false);
            SetShown(_timeLeft, true);
        }
        RefreshRecheckTimer();
    }
    // The rocket is offered only while the round can't yet be cut short and the rules object
    // reports rocket power.
    if (!core->CanShortQuickGame() && core->hadRocketPower) {
        if (SubStatusBoard* board = subStatusBoard.Get()) board->SubStatusHide();
        // Opened on the first need and kept, so a later recheck shows the entry button on the same
        // panel.
        if (!rocketBoostPanel) rocketBoostPanel = RocketBoostPanel::OpenRocketBoostPanel();
        if (RocketBoostPanel* offer = rocketBoostPanel.Get())
            offer->ShowRocketEntryBtn(RocketBoostPanel::ResultEvent::Bind(this, &GameTopBar::BackFromRocket));
    }
}

GameTopBar::FSM_State GameTopBar::RecheckUpdate(double now) {
    GameCore* core = Core();
    if (!core) return currentState;
    // Balls come before the end-of-round tests, so a purchase resumes calling even if the timer is
    // about to run out. The tag is lowered at once and so counts for a single return.
    if (buyExtraBallSuccessTag || core->HatchBallLeftNum() >= 1) {
        buyExtraBallSuccessTag = false;
        return FSM_State::Game_CallBall;
    }
    if (core->CanShortQuickGame()) {
        framework::Debuger::Log("Shot Over  Game", kRed);
        return FSM_State::GameSummary;
    }
    // Waits one hatch interval after the last ball, so the offer ball follows at the usual pace.
    // createdExtraBall keeps later intervals from adding another.
    if (now - _lastHatchTime >= data::RecordManager::Instance().HatchIntervalTime()) {
        _lastHatchTime = Clock();
        if (!createdExtraBall) {
            Ball_HatchExtra();
            if (!buyExtraBall) buyExtraBall = BuyExtraBall::OpenBuyExtraBallPanel();
        }
    }
    // Ticks about once a second. With the counter at 1 and no offer open, the tick makes it 0,
    // shows "00:00" and ends the round in the same call.
    if (now - _lastRemedyTime > 1.0 && core->hadUsedCountDownEndGame) {
        _lastRemedyTime = now;
        if (!inBuyBallOrRocketStates()) --_leftTimeCounter;
        RefreshRecheckTimer();
        if (_leftTimeCounter <= 0) return FSM_State::GameSummary;
    }
    return currentState;
}

// ---------------------------------------------------------------- offers

void GameTopBar::OnClickOpenExtraBall() {
    // The tag means bought balls are waiting for the state machine to pick them up, so a further
    // click is ignored.
    if (buyExtraBallSuccessTag) return;
    BuyExtraBall* offer = buyExtraBall.Get();
    if (!offer) return;
    offer->ShowBuyExtraBall(BuyExtraBall::ResultEvent::Bind(this, &GameTopBar::BackFromBuyExtraBall));
    // Holds the recheck timer while the player decides.
    inBuyBallOrRocketStates() = true;
}

void GameTopBar::BackFromBuyExtraBall(bool success) {
    if (success) StartCoroutine("ExtraBallSequence", [this] { return ExtraBallSequence(); });
}

engine::Coroutine GameTopBar::ExtraBallSequence() {
    // Takes out the ball pushed last, the place where Ball_HatchExtra puts its offer ball. It is
    // destroyed, not returned to the pool as Ball_Delete does with called balls.
    if (!_onShowBallList.empty()) {
        engine::Ref<core::LC_Ball> extra = _onShowBallList.back();
        _onShowBallList.pop_back();
        const std::string name = extra ? extra->gameObject()->Name() : std::string("(gone)");
        framework::Debuger::Log("_onShowBallList.count:" + std::to_string(_onShowBallList.size()) + " Name: " + name);
        if (extra) engine::Object::Destroy(extra->gameObject());
    }
    // The tray already moved up to make room for the offer ball, so the next called ball takes the
    // freed place and must skip one roll.
    banBall_RollWithList = true;
    if (!countDownUI) countDownUI = CountDownUI::OpenCountDownUI();
    SoundManager::Instance()->TryPlayEffect("ready");
    if (CountDownUI* ui = countDownUI.Get()) ui->ShowReady();
    co_await engine::WaitForSeconds(1.0f);
    SoundManager::Instance()->TryPlayEffect("go");
    if (CountDownUI* ui = countDownUI.Get()) ui->ShowGo();
    co_await engine::WaitForSeconds(1.0f);
    if (CountDownUI* ui = countDownUI.Get()) ui->Close();
    countDownUI = nullptr;
    // No wait separates these last steps, so Update never sees the tag raised with the balls still
    // missing or the timer not yet refilled.
    inBuyBallOrRocketStates() = false;
    buyExtraBallSuccessTag = true;
    _leftTimeCounter = GameCore::RemedyTime;
    if (GameCore* core = Core()) core->AddExtraBall(GameCore::HatchExtraBallNum(), true);
}

// The rocket acts on the cards of the page in view, not on those of other pages.
void GameTopBar::BackFromRocket(bool success) {
    if (!success) return;
    SoundManager::Instance()->TryPlayEffect(framework::SysDefine::Audio_Rocket);
    if (GamePanel* panel = gamePanel.Get())
        for (core::LC_CardBase* card : panel->GetCardPageInView()) card->ForceClickCellToRandBingo();
}

// ---------------------------------------------------------------- buttons

void GameTopBar::OnOptionBtnClick() {
    SoundManager::Instance()->TryPlayClickEffect();
    framework::SomeExtend::MyInvoke(PlayScreenHooks::Get().OpenSettingsInRound);
}

void GameTopBar::OnAddPowerUpsClick() {
    // Ball calling stands still while the shop is open; the shop gets the resume callback to lift
    // the pause.
    BeenPause = true;
    SoundManager::Instance()->TryPlayClickEffect();
    auto resume = [ref = engine::MakeRef(this)] {
        if (GameTopBar* bar = ref.Get()) bar->BeenPause = false;
    };
    // Without a shop hook nobody would call resume, so it is called here at once.
    if (auto& open = PlayScreenHooks::Get().OpenPowerUpShop) open(resume);
    else resume();
}

void GameTopBar::OnTimeLeftClick() {
    SoundManager::Instance()->TryPlayClickEffect();
    // Only a flag is set. The next unpaused update turns it into the summary state, so the button
    // shares one way out with the timer and the early end.
    clickToSummary = true;
}

void GameTopBar::OnTimeLeftJustEndBtnClick() {
    SoundManager::Instance()->TryPlayClickEffect();
    clickToSummary = true;
}

// ---------------------------------------------------------------- layout by card size

void GameTopBar::RefenGameTopLayout() {
    const bool big = data::RecordManager::Instance().CardSizeMode();
    UpdateGameTopLayout(big ? bigCardMode : smallCardMode);
    // Balls already in the tray are turned here; later ones get their rotation when they are
    // spawned.
    SetBallRota(big);
}

// Moves each widget to the matching anchor of the chosen set. A missing widget or anchor is
// skipped, leaving that widget where it was.
void GameTopBar::UpdateGameTopLayout(const GameTopBarPos_IC& anchors) {
    auto moveTo = [](engine::GameObject* node, const engine::GameObject* anchor) {
        if (node && anchor) node->Rect().SetPosition(anchor->Rect().Position());
    };
    if (_optionBtn) moveTo(_optionBtn->gameObject(), anchors.setBtnPos);
    moveTo(_numberLeft, anchors.numberLeftPos);
    if (_hatchBall && anchors.hatchBallPos) {
        moveTo(_hatchBall, anchors.hatchBallPos);
        // The hatch ball takes the anchor's rotation too, and its background takes the anchor's
        // size, because the two layouts differ in more than position.
        _hatchBall->Rect().SetLocalRotation(anchors.hatchBallPos->Rect().Rotation());
        if (_hatchBallBg) _hatchBallBg->transform().SetSizeDelta(anchors.hatchBallPos->Rect().SizeDelta());
    }
    // The power-up bar, the timer and the end button share one spot.
    moveTo(_powerupsTimebar, anchors.powerupsPos);
    if (_timeLeftJustEndBtn) moveTo(_timeLeftJustEndBtn->gameObject(), anchors.powerupsPos);
    if (_timeLeft) moveTo(_timeLeft->gameObject(), anchors.powerupsPos);
    moveTo(_diamodPointsInfo, anchors.diamodPointsPos);
}

void GameTopBar::SetBallRota(bool big) {
    for (const auto& ball : _onShowBallList)
        if (ball) ball->transform().SetLocalRotation(BallRotation(big));
}

// ---------------------------------------------------------------- ball tray

engine::GameObject* GameTopBar::SpawnBall() {
    // The pool may hand back a ball used before, so callers set rotation and content anew each
    // time.
    engine::GameObject* go = framework::ObjectPool::Instance()->Spawn(framework::SysDefine::PrefabName_Ball);
    if (go && _hatchAddto) go->SetParent(_hatchAddto, false);
    return go;
}

void GameTopBar::Ball_Hatch(int number) {
    engine::GameObject* go = SpawnBall();
    if (!go) return;
    go->Rect().SetLocalRotation(BallRotation(data::RecordManager::Instance().CardSizeMode()));
    auto* ball = go->GetComponent<core::LC_Ball>();
    if (!ball) return;
    ball->FillWithData(number, true);
    ball->PlayDropAnim();
    // The sound is named after the number: ball 42 plays "42".
    SoundManager::Instance()->TryPlayEffect(std::to_string(number));
    // The older balls roll before the new one joins the list, so it stays at its drop position
    // until the next ball. The ban is good for one ball.
    if (banBall_RollWithList) banBall_RollWithList = false;
    else Ball_RollWithList();
    _onShowBallList.push_back(ball);
    if (SubStatusBoard* board = subStatusBoard.Get()) board->SubStatusBord_FreshNumber(number, true);
    // Comes last because it may pause the round, and by then the ball is fully shown.
    DoGuideBallStep();
}

void GameTopBar::Ball_HatchExtra() {
    // Set before the spawn, so a ball that can't be made isn't tried again at each interval.
    createdExtraBall = true;
    engine::GameObject* go = SpawnBall();
    if (!go) return;
    go->Rect().SetLocalRotation(BallRotation(data::RecordManager::Instance().CardSizeMode()));
    auto* ball = go->GetComponent<core::LC_Ball>();
    if (!ball) return;
    // A tap on this ball opens the purchase offer; the reference covers a bar that is gone by
    // then.
    ball->FillWithExtraData([ref = engine::MakeRef(this)] {
        if (GameTopBar* bar = ref.Get()) bar->OnClickOpenExtraBall();
    });
    engine::Tweens::Scale(&go->Rect(), 0.8f, 0.8f).SetEase(engine::Ease::OutElastic).SetLoops(2);
    Ball_RollWithList();
    _onShowBallList.push_back(ball);
}

// A ball's PositionIndex is the slot it moves to on the next roll. If kTraySlots were 5, a ball
// with index 4 would move to the last slot and become 5, and the roll after that would return it
// to the pool.
void GameTopBar::Ball_RollWithList() {
    // Dead references are dropped here as well, which is why the loop below uses each ball without
    // testing it.
    std::erase_if(_onShowBallList, [this](const engine::Ref<core::LC_Ball>& ball) {
        if (!ball) return true;
        if (ball->PositionIndex() <= kTraySlots - 1) return false;
        Ball_Delete(ball.Get());
        return true;
    });
    for (const auto& ref : _onShowBallList) {
        core::LC_Ball* ball = ref.Get();
        // A running animator could overwrite the scale and position set next.
        if (auto* animator = ball->gameObject()->GetComponent<engine::Animator>(); animator && animator->Enabled())
            animator->SetEnabled(false);
        ball->transform().SetLocalScale({0.85f, 0.85f});
        const size_t slot = static_cast<size_t>(ball->PositionIndex());
        // A ball without a matching slot node stays where it is, but its index still advances, so
        // it leaves the tray on time.
        if (slot < uiTransShowBallPos.size() && uiTransShowBallPos[slot])
            engine::Tweens::MoveLocal(&ball->transform(), uiTransShowBallPos[slot]->LocalPosition(), kRollSeconds)
                .SetEase(engine::Ease::OutCubic);
        ball->SetPositionIndex(ball->PositionIndex() + 1);
    }
}

void GameTopBar::Ball_Delete(core::LC_Ball* ball) {
    if (ball) framework::ObjectPool::Instance()->Unspawn(ball->gameObject());
}

// ---------------------------------------------------------------- power-up bar

void GameTopBar::InitPowerupsBoard() {
    // Back to the first step, so a fill already under way starts over from zero.
    _powerupsBoardStep = 0;
    SetPowerupsTimeProcess(0);
    SetShown(_powerupsTimebar, true);
    PowerupsBoard_SetWaiting();
}

// Shows the waiting power-up in grey, or the empty sign when there is none, and tells the caller
// which. The icon gets its colour back only when the bar is full.
bool GameTopBar::PowerupsBoard_SetWaiting() {
    SetShown(_power_upsCoolDown, false);
    const ObjectType kind = Core() ? Core()->GetWaitingPowerups() : ObjectType::None;
    if (kind == ObjectType::None) {
        if (_powerupSlider) _powerupSlider->SetValue(0);
        SetShown(_noPower_ups, true);
        SetShown(_powerIcon, false);
        return false;
    }
    SetShown(_powerIcon, true);
    SetShown(_noPower_ups, false);
    framework::UT_Helper::ChangeSpriteOfImage(_powerIcon, framework::UT_Helper::GetPathOfObject(kind), true);
    framework::UT_Helper::SetGrayShader(_powerIcon);
    return true;
}

// Animates from the tracked value, not from zero, so rising and falling steps use the same code.
void GameTopBar::FillTo(float value) {
    fillTween_ = engine::Tweens::To(
        this, [this] { return _powerupsTimeProcess; }, [this](float v) { SetPowerupsTimeProcess(v); }, value, kFillSeconds);
}

// Runs one step per called ball, in a cycle of eight. Counting from the ball that finds a waiting
// power-up, the bar is at a third on the second ball, full on the fourth, released on the fifth
// and empty again on the eighth.
void GameTopBar::PowerupsBoard_Update() {
    switch (_powerupsBoardStep) {
        case 0: {
            bool waiting = false;
            // While the empty sign is up the bar stays on this step; AddPowerSuccess clears the
            // way by setting the board up again.
            if (!IsShown(_noPower_ups)) {
                SetShown(_power_upsCoolDown, false);
                SetShown(_handleSlider, true);
                waiting = PowerupsBoard_SetWaiting();
                ParticleStop();
            }
            _powerupsBoardStep = waiting ? 1 : 0;
            break;
        }
        case 1: FillTo(1.0f / 3.0f); _powerupsBoardStep = 2; break;
        case 2: FillTo(2.0f / 3.0f); _powerupsBoardStep = 3; break;
        case 3:
            FillTo(1.0f);
            framework::UT_Helper::SetGrayShaderToDefault(_powerIcon);
            ParticlePlay();
            _powerupsBoardStep = 4;
            break;
        case 4:
            SoundManager::Instance()->TryPlayEffect(framework::SysDefine::Audio_PowerupUse);
            ParticleStop();
            // The kind is asked for again at release instead of being remembered from the first
            // step.
            PowerupsBoard_FlyOut(Core() ? Core()->GetWaitingPowerups() : ObjectType::None);
            SetShown(_power_upsCoolDown, true);
            SetShown(_handleSlider, false);
            _powerupsBoardStep = 5;
            break;
        case 5: FillTo(2.0f / 3.0f); _powerupsBoardStep = 6; break;
        case 6: FillTo(1.0f / 3.0f); _powerupsBoardStep = 7; break;
        default: FillTo(0.0f); _powerupsBoardStep = 0; break;
    }
}

// Places the power-up on the cards of the current page and spends it.
void GameTopBar::PowerupsBoard_FlyOut(ObjectType kind) {
    GameCore* core = Core();
    if (kind == ObjectType::None || !core) return;
    framework::Debuger::Log("PowerupsBoard_FlyOut: " + data::ObjectTypeName(kind));
    // The two-cell kind goes through the cards twice, placing one cell per card each time.
    const int passes = kind == ObjectType::LightenTwoCell ? 2 : 1;
    int first = 0, last = 0;
    GamePanel* panel = gamePanel.Get();
    if (panel) panel->GetCurrentPageCardIndex(first, last);
    const engine::Vector2 from = _powerIcon ? _powerIcon->transform().Position() : engine::Vector2{};
    for (int pass = 0; pass < passes; ++pass) {
        // The upper bound is exclusive: 2 and 4 serve cards 2 and 3. Without a panel both stay 0
        // and no card is served.
        for (int c = first; c < last; ++c) {
            int row = 0, col = 0;
            // The rules object chooses the cell and reports it through row and col. A card with no
            // free place is logged and skipped, and the others still get theirs.
            if (!core->PutPowerupsToCell(kind, c, row, col)) {
                framework::Debuger::Log("Card: " + std::to_string(c) + " 没有释放的位置", kRed);
                continue;
            }
            core::LC_CardBase* card = panel ? panel->GetLC_Card(c) : nullptr;
            // The placement already stands in the rules object; a card that isn't active merely
            // goes without the refresh and the flight.
            if (card && card->gameObject()->ActiveInHierarchy()) {
                card->FreshObjectStatus(row, col);
                card->FlyObjectItemAnim(from, row, col, nullptr);
            }
        }
    }
    // Spent once per release, however many cards and passes it served.
    core->ConsumeObjectType(kind);
    SetShown(_powerIcon, false);
}

void GameTopBar::ParticlePlay() {
    engine::ParticleEmitter* fx = particlePowerup.Get();
    if (!fx) return;
    // The emitter's object may be inactive, so it is switched on before playing.
    fx->gameObject()->SetActive(true);
    fx->Play();
}

void GameTopBar::ParticleStop() {
    if (engine::ParticleEmitter* fx = particlePowerup.Get(); fx && fx->IsPlaying()) fx->Stop();
}

void GameTopBar::AddPowerSuccess(const framework::KeyValuesUpdate* message) {
    (void)message;
    // The message's content isn't needed: SetWaiting asks the rules object for the current
    // power-up.
    InitPowerupsBoard();
}

// ---------------------------------------------------------------- goose-food counter

bool GameTopBar::FoodDealt() const { return !GameCore::FodderPerForGooseList().empty(); }

void GameTopBar::InitDiamodInfo() {
    SetShown(_light, false);
    // Rounds that deal no goose food hide the counter altogether.
    if (!FoodDealt()) {
        SetShown(_diamodPointsInfo, false);
        return;
    }
    SetShown(_diamodPointsInfo, true);
    const auto& pastEgg = PlayScreenHooks::Get().GoosePastEgg;
    // Grass needs a hook that answers yes; a missing hook or a no gives Sun.
    const ObjectType food = pastEgg && pastEgg() ? ObjectType::Grass : ObjectType::Sun;
    const std::string sprite = framework::UT_Helper::GetPathOfObject(food);
    for (engine::GameObject* icon : {_diamodIcon, _diamodIcon_Prefabs})
        if (icon)
            if (auto* image = icon->GetComponent<engine::Image>()) framework::UT_Helper::ChangeSpriteOfImage(image, sprite, false);
    UpdateDiamodPoint();
    // This node is only the template that GotAward_Diamod copies for each flight, so it stays
    // hidden.
    SetShown(_diamodIcon_Prefabs, false);
}

void GameTopBar::UpdateDiamodPoint() {
    // Reads the running total instead of adding to the text, so several fliers in the air can't
    // make it drift. Without a record the amount is 0.
    const int amount = Core() && Core()->gameGotItem ? Core()->gameGotItem->GotGooseFoodAmount : 0;
    if (_diamodGetAmount) _diamodGetAmount->SetText("x" + std::to_string(amount));
}

namespace {
// Where collected goose food starts its flight to the counter: its cell, or for a cell of a card
// page out of view (four or six big cards) the nearest point with the whole flier inside the
// screen, so that it comes in from the side of its card instead of from out of sight.
engine::Vector2 FlightStartOnScreen(const engine::RectTransform& flier, engine::Vector2 from) {
    const auto* canvas = flier.gameObject()->GetComponentInParent<engine::Canvas>();
    // The root is needed because the flier carries a canvas of its own, which would be found first
    // and is only as large as the flier.
    const engine::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    if (!root) return from;
    engine::Vector2 corners[4];
    root->transform().GetWorldCorners(corners);
    // Taking the minimum and maximum over all corners makes the result independent of their order.
    engine::Vector2 low = corners[0], high = corners[0];
    for (const engine::Vector2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    const engine::Vector2 half = engine::Vector2::Scale(flier.Size(), flier.LossyScale()) * 0.5f;
    // With a screen from 0 to 1000 and a half width of 50, a start at 1400 becomes 950. The inner
    // max keeps the upper limit from falling below the lower one when the flier is wider than the
    // screen, which std::clamp doesn't allow.
    return {std::clamp(from.x, low.x + half.x, std::max(low.x + half.x, high.x - half.x)),
            std::clamp(from.y, low.y + half.y, std::max(low.y + half.y, high.y - half.y))};
}
}  // namespace

void GameTopBar::GotAward_Diamod(const framework::KeyValuesUpdate* message) {
    if (!FoodDealt() || !message) return;
    // The payload has to be the start position; a message with any other content is ignored.
    const engine::Vector2* from = message->ValuesAs<engine::Vector2>();
    if (!from || !_diamodIcon_Prefabs || !_diamodIcon || !_diamodIcon->Parent()) return;
    SoundManager::Instance()->TryPlayEffect("collect_fly");
    engine::GameObject* copy = engine::GameObject::Instantiate(*_diamodIcon_Prefabs, _diamodIcon->Parent(), false);
    if (!copy) return;
    copy->SetActive(true);
    auto* canvas = copy->GetOrAddComponent<engine::Canvas>();
    // Its own sorting order lifts the flier above neighbours that draw with a lower one.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(10);
    copy->Rect().SetPosition(FlightStartOnScreen(copy->Rect(), *from));
    engine::Tweens::Move(&copy->Rect(), _diamodIcon->Rect().Position(), kFillSeconds)
        .OnComplete([bar = engine::MakeRef(this), copyRef = engine::MakeRef(copy)] {
            // The counter changes when the food arrives, not when it is won. The copy is destroyed
            // even if the bar is gone by then.
            if (GameTopBar* self = bar.Get()) {
                SetShown(self->_light, true);
                self->UpdateDiamodPoint();
            }
            if (engine::GameObject* c = copyRef.Get()) engine::Object::Destroy(c);
        });
}

// ---------------------------------------------------------------- tutorial

void GameTopBar::DoGuideBallStep() {
    const auto& guide = PlayScreenHooks::Get().guide;
    if (!guide || guide->GuideIndex() != 3) return;
    if (!guideHintGameOpened) {
        // If the hint can't be opened, the flag stays down and the next ball tries again.
        if (!guide->OpenCellHint()) return;
        guideHintGameOpened = true;
    }
    GamePanel* panel = gamePanel.Get();
    core::LC_CardBase* card = panel ? panel->GetLC_Card(0) : nullptr;
    core::LC_Cell* cell = card ? card->GetLC_Cell(cellRowId, 2) : nullptr;
    if (!cell) return;
    guide->ShowCellHint(true);
    // No further ball is called until the player taps the hinted cell.
    BeenPause = true;
    // Kept for the callback, since cellRowId moves on before the tap.
    const int row = cellRowId;
    // Skips row 2, the middle of the column: starting from row 0 the hints visit 0, 1, 3 and 4,
    // and 5 then means done.
    cellRowId += row == 1 ? 2 : 1;
    guide->StartCellHint(&cell->transform(), [ref = engine::MakeRef(this), row] {
        if (GameTopBar* bar = ref.Get()) bar->OnGuideCellTapped(row);
    });
}

void GameTopBar::OnGuideCellTapped(int row) {
    const auto& guide = PlayScreenHooks::Get().guide;
    if (guide) guide->ShowCellHint(false);
    // Lifted before the cell is daubed. A bingo from that daub can make InGuideOfGetBingo pause
    // again, and lifting it later would undo that.
    BeenPause = false;
    GamePanel* panel = gamePanel.Get();
    core::LC_CardBase* card = panel ? panel->GetLC_Card(0) : nullptr;
    if (core::LC_Cell* cell = card ? card->GetLC_Cell(row, 2) : nullptr) cell->OnAutoClick();
    // The row was already advanced, so this holds after the tap on row 4.
    if (cellRowId > 4 && guide) guide->EndCellHint();
}

void GameTopBar::InGuideOfGetBingo(const framework::KeyValuesUpdate* message) {
    (void)message;
    // A bingo made before the last guided row was handed out doesn't start the end step.
    if (cellRowId <= 4) return;
    const auto& guide = PlayScreenHooks::Get().guide;
    if (!guide) return;
    BeenPause = true;
    // Without the end step's overlay nothing would ever lift the pause.
    if (!guide->StartEndGameHint([panel = gamePanel] {
            // Goes to the panel directly, because the paused state machine would never act on a
            // flag.
            if (GamePanel* p = panel.Get()) p->DoToSummary();
        }))
        BeenPause = false;
}

}  // namespace screens
