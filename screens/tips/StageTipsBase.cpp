/*
 * Opens the tips panel of the current mode and plays an endless demo round on it until it is
 * closed. CreationStep prepares a hidden template card and a rules object; FirstFrameStep fills in
 * the texts and starts DoLoopAnim. Each cycle plans the balls, plays them on a fresh copy of the
 * template and destroys that copy. The opened asset and the opener's callback are kept outside any
 * one panel, so that closing can name the right panel and still call back afterwards.
 */
#include "screens/tips/StageTipsBase.h"

#include "core/rules/GameCoreFactory.h"
#include "core/views/LC_CardBase.h"
#include "data/CSVManager.h"
#include "data/GameMode.h"
#include "engine/Engine.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/managers/Debuger.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "screens/bet/BetScreenHooks.h"

namespace screens {

namespace {
// What StageTipsBase keeps for the life of the engine.
struct StageTipsBaseState {
    std::optional<framework::GameAsset> currentGameAsset;
};
StageTipsBaseState& KeptStageTips() { return engine::Engine::Local<StageTipsBaseState>(); }
}  // namespace

std::optional<framework::GameAsset>& StageTipsBase::currentGameAsset() { return KeptStageTips().currentGameAsset; }

using core::GameCore;
using framework::UIManager;

namespace {
std::string ModeName() { return data::GameModeName(GameCore::currentThemeType()); }
std::string ListText(const std::vector<int>& balls) {
    std::string text;
    // The comma goes in front of each ball but the first: 5 and 12 give "5,12".
    for (int ball : balls) text += (text.empty() ? "" : ",") + std::to_string(ball);
    return text;
}
}  // namespace

// ---------------------------------------------------------------- opening

void StageTipsBase::OpenTips(std::function<void()> overStageTipEvent_) {
    auto* ui = UIManager::Instance();
    const framework::GameAsset own("Commonn", framework::UIPanelType::StageTipsHead.prefabName + ModeName() + "Tips");
    // A mode without its own layout shows the generic panel (asked first, so no error is logged
    // for a layout that is simply not there).
    engine::GameObject* panel = nullptr;
    if (engine::Resources::Resolve(own.prefabName, {".json"})) {
        // Recorded before OpenUI, so code that runs during the opening already sees the right
        // asset; OnCloseBtnClick closes by this value.
        currentGameAsset() = own;
        panel = ui->OpenUI(own);
    }
    // Also reached when the mode's own layout exists but did not open; the generic asset then
    // replaces the one recorded above.
    if (!panel) {
        currentGameAsset() = framework::UIPanelType::StageTipsBase;
        ui->OpenUI(framework::UIPanelType::StageTipsBase);
    }
    // There is a single slot, so another opening replaces a callback that has not run yet.
    overStageTipEvent = std::move(overStageTipEvent_);
}

// ---------------------------------------------------------------- creation

void StageTipsBase::BindWidgets() {
    FindObjs();
    InitUIEvent();
}

void StageTipsBase::CreationStep() {
    BindWidgets();
    // Loaded before the rules object, so the template card is in place and hidden even when no
    // rules object can be made.
    LoadCardBase();
    callBallCount = kDemoBalls;
    // The demo plays one card, which is why later calls use card index 0. This is set before the
    // rules object is created and initialised.
    GameCore::PlayCardNum() = 1;
    gameCore = core::GameCoreFactory::CreateForMode(GameCore::currentThemeType());
    callBallWait = kDemoBallWait;
    if (!gameCore) return;  // "CreatFaild" is logged by the factory; no demo runs
    gameCore->InitCore();
}

void StageTipsBase::LoadCardBase() {
    if (!_cardPage) return;
    core::LC_CardBase* card = nullptr;
    // A card already placed in the layout wins over loading the mode's page. The search below
    // includes inactive children, since the card may be hidden.
    if (_cardPage->ChildCount() > 0) {
        engine::GameObject* first = _cardPage->Child(0);
        card = first->GetComponent<core::LC_CardBase>();
        if (!card) card = first->GetComponentInChildren<core::LC_CardBase>(true);
    } else {
        const std::string path = "Prefabs/CardPageBoard/CardPage_" + ModeName();
        if (engine::GameObject* page = engine::Layout::Instantiate(path, _cardPage, false)) {
            page->Rect().SetLocalPosition({0, 0});
            if (page->ChildCount() > 0) card = page->Child(0)->GetComponent<core::LC_CardBase>();
            if (card) card->gameObject()->Rect().SetLocalPosition({0, 0});
        }
    }
    lC_CardBase = card;
    // The template stays hidden and is never played on; StartDemoCycle activates copies of it.
    // With no card found, lC_CardBase is null and the demo loop ends at once.
    if (card) card->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- first frame

void StageTipsBase::FirstFrameStep() {
    InitTipsDes();
    StartLoop();
    framework::SchudleManger::Instance()->Schudle(this, [this] { ShowCloseHintOnce(); }, kCloseHintSeconds);
}

void StageTipsBase::StartLoop() {
    // DoLoopAnim is virtual, so a derived panel's own loop is what starts here.
    StartCoroutine(kLoopName, [this]() -> engine::Coroutine { return DoLoopAnim(); });
}

void StageTipsBase::ShowCloseHintOnce() {
    if (!BetScreenHooks::CallHadPanelGuideKey(kGuideKey) || closing_ || !_closeBtn) return;
    // The hint's callback holds a Ref instead of a bare pointer, so a click after the panel is
    // destroyed does nothing.
    BetScreenHooks::CallShowCloseHint(&_closeBtn->gameObject()->Rect(), [self = engine::MakeRef(this)] {
        if (StageTipsBase* tips = self.Get()) tips->OnCloseBtnClick();
    }, true);
}

void StageTipsBase::InitTipsDes() {
    const auto& tips = data::CSVManager::Instance().tipsConfigs;
    if (!tips) return;
    const std::string mode = ModeName();
    for (const auto& row : *tips) {
        // The first row for the mode supplies both texts; without a match the layout's own texts
        // stay.
        if (row.gametype != mode) continue;
        if (_tile) {
            _tile->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
            _tile->SetText(row.tile);
        }
        if (_tipsInfo) {
            _tipsInfo->SetAlignment(engine::TextAnchor::MiddleLeft);
            _tipsInfo->SetText(row.description);
        }
        return;
    }
}

// ---------------------------------------------------------------- the demo

bool StageTipsBase::StartDemoCycle() {
    // Each cycle prepares the board, creates the card and ball data, and only then asks for the
    // ball list, so the new card below reads the cells of this cycle.
    gameCore->PrepareCellBoard_Mode();
    gameCore->CreatCardCallBallData();
    currentCallBallList = gameCore->RebuildForTipsData(callBallCount);
    framework::Debuger::Log("Plan Balls:" + ListText(currentCallBallList));

    core::LC_CardBase* template_ = lC_CardBase.Get();
    if (!template_) return false;
    // A copy under the template's parent gives each cycle an unmarked card, with no need to undo
    // the previous cycle's clicks.
    engine::GameObject* copy = engine::GameObject::Instantiate(*template_->gameObject(), template_->gameObject()->Parent());
    core::LC_CardBase* card = copy ? copy->GetComponent<core::LC_CardBase>() : nullptr;
    if (!card) return false;
    demoCard_ = card;
    copy->SetActive(true);
    // The card looks its cells up through a weak pointer, so it neither keeps the rules object
    // alive nor reads it once gone; it gets null instead.
    std::weak_ptr<GameCore> rules = GameCore::Instance();
    card->InitFreshWithData(GameCore::currentThemeId(), 0, [rules](int cardIndex, int col, int row) -> core::Cell* {
        auto live = rules.lock();
        return live ? live->GetCellData(cardIndex, col, row) : nullptr;
    });
    return true;
}

void StageTipsBase::TakeBallHandlers() {
    // The lambda owns a copy of the event, taken anew each cycle after the card has been set up
    // and shown.
    overHatchBallFakeEvent = [event = gameCore->onHatchBallEvent](int ball) mutable { event.Invoke(ball); };
}

void StageTipsBase::CallDemoBall(int ball) {
    // The rules object must know the ball before the handlers and the card's automatic click react
    // to it.
    gameCore->AddCalledBallListForTips(ball);
    if (overHatchBallFakeEvent) overHatchBallFakeEvent(ball);
    if (core::LC_CardBase* shown = demoCard_.Get()) shown->AutoClickCell();
}

void StageTipsBase::EndDemoCycle() {
    if (engine::GameObject* shown = demoCard_.Get() ? demoCard_->gameObject() : nullptr) engine::Object::Destroy(shown);
    demoCard_ = nullptr;
    framework::Debuger::Log("Again....");
}

engine::Coroutine StageTipsBase::DoLoopAnim() {
    if (!gameCore || !lC_CardBase || !_cardPage) co_return;
    while (true) {
        // A missing template or failed copy ends the loop for good instead of retrying without a
        // pause.
        if (!StartDemoCycle()) co_return;
        co_await engine::WaitForSeconds{kCardShownWait};

        TakeBallHandlers();
        bool reachedLimit = false;
        // The loop iterates over the member list across waits, so nothing may reassign
        // currentCallBallList until the cycle is over.
        for (int ball : currentCallBallList) {
            CallDemoBall(ball);
            co_await engine::WaitForSeconds{callBallWait};
            // Checked after the ball's wait, so the last click stays visible before the round
            // stops early; the remaining balls are not called.
            if (gameCore->IsHitBingoCardLimit(0)) {
                framework::Debuger::Log("IsHitBingoCardLimit .... Wait.. ");
                co_await engine::WaitForSeconds{kLimitWait};
                co_await engine::WaitForSeconds{kCycleEndWait};
                reachedLimit = true;
                break;
            }
        }
        // The early stop has already waited kCycleEndWait, so the flag keeps that pause from being
        // taken twice. An empty ball list still pauses here.
        if (!reachedLimit) co_await engine::WaitForSeconds{kCycleEndWait};
        EndDemoCycle();
    }
}

// ---------------------------------------------------------------- closing

void StageTipsBase::OnCloseBtnClick() {
    // A second press while closing is ignored, so the panel is closed once and one callback is
    // scheduled.
    if (closing_) return;
    framework::SoundManager::Instance()->TryPlayClickEffect();
    closing_ = true;
    inClosing = true;
    BetScreenHooks::CallHadPanelGuideKey(kGuideKey);
    UIManager::Instance()->Close(currentGameAsset().value_or(framework::UIPanelType::StageTipsBase), true);
    // The callback belongs to the opener (which checks that it still exists); it runs once.
    framework::SchudleManger::Instance()->Schudle(nullptr, [] {
        // The slot is emptied before the call, so a callback that opens tips again can store a new
        // one without it being wiped. The null owner keeps the task independent of the closing
        // panel.
        if (auto event = std::exchange(overStageTipEvent, nullptr)) event();
    }, kCloseSeconds);
}

}  // namespace screens
