/*
 * Runs the home screen: Awake binds the widgets and creates the popup chain, then Start fills the
 * stage cards and queues the popups. A tap on a card comes back to OnSelectStage, which writes the
 * chosen stage into the round state and pushes the bet panel. The popup steps share seqResult: a
 * step has to call PerformOneResult to let the next one run, so a step that waits for the player
 * simply holds that call back. Update handles Escape and a tutorial step postponed through
 * guideEndDeferred_.
 */
#include "lobby/main/LobbyPanel.h"

#include <cmath>

#include "core/rules/GameCore.h"
#include "data/CSVManager.h"
#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "framework/managers/Debuger.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/scheduling/TimeHelper.h"
#include "framework/sound/SoundManager.h"
#include "goose/HatchFeedPanel.h"
#include "lobby/rewards/FreeBonus.h"
#include "lobby/main/LobbyHooks.h"
#include "services/InAppPurchManager.h"

namespace lobby {

namespace {
// What LobbyPanel keeps for the life of the engine.
struct LobbyPanelState {
    bool cutLobbyShowAds = true;
    int StageCardItemCount = 19;
};
LobbyPanelState& Kept() { return engine::Engine::Local<LobbyPanelState>(); }
}  // namespace

bool& LobbyPanel::cutLobbyShowAds() { return Kept().cutLobbyShowAds; }
int& LobbyPanel::StageCardItemCount() { return Kept().StageCardItemCount; }

using framework::UIManager;
using framework::UIPanelType;

// Asks UIManager on each call instead of keeping a pointer, so callers get null when the panel is
// not there or does not carry the component.
LobbyPanel* LobbyPanel::Current() {
    engine::GameObject* view = UIManager::Instance()->Find(UIPanelType::LobbyPanel);
    return view ? view->GetComponent<LobbyPanel>() : nullptr;
}

void LobbyPanel::Open() { UIManager::Instance()->PushPanel(UIPanelType::LobbyPanel, UIManager::EnsureComponent<LobbyPanel>()); }

void LobbyPanel::Awake() {
    // This is the stamp that CheckRateStates later measures its days from.
    framework::TimeHelper::SaveTime(framework::TimeHelperType::Intall_Self_Time, false);
    // The order matters: AttachTopBar reads _topBarAddTo, which FindObjs binds, and
    // AttachFreeBonus takes its chip target from the bar that AttachTopBar stored.
    FindObjs();
    AttachTopBar();
    AttachFreeBonus();
    // Has to exist before Start, because StartOrderShow and the steps it queues use seqResult
    // without a null check.
    seqResult = std::make_unique<framework::SeqResult>(this);
}

void LobbyPanel::AttachTopBar() {
    if (_topBarAddTo) topBar = TopBar::LoadTopBar(_topBarAddTo, TopBar::TopBarType::Setting);
}

void LobbyPanel::AttachFreeBonus() {
    engine::GameObject* holder = gameObject()->Find("BottomBar/FreeBonusAddTo");
    TopBar* bar = topBar.Get();
    // Without the holder node there is no widget; without a top bar the widget is still loaded,
    // with a null chip target.
    if (holder) FreeBonus::Load(holder, bar ? bar->chipTf() : nullptr);
}

void LobbyPanel::Start() {
    // The cards come before StartOrderShow because a tutorial step queued there may point at one
    // of them.
    InitLevelItem();
    framework::SoundManager::Instance()->TryPlayBgMusic();
    services::InAppPurchManager::Instance()->Init();
    StartOrderShow();
}

void LobbyPanel::Update() {
    // Stands before the Escape test, which returns early on frames without that key; after it, the
    // postponed step would be tried only when Escape is pressed.
    if (guideEndDeferred_) StartDeferredGuideEnd();
    if (!engine::Input::KeyPressedThisFrame(engine::Key::Escape)) return;
    if (const auto& openQuit = LobbyHooks::Get().OpenQuit) openQuit();
}

// ---------------------------------------------------------------- stage cards

void LobbyPanel::InitLevelItem() {
    const auto& rows = data::CSVManager::Instance().stageConfigs;
    const int n = rows ? static_cast<int>(rows->size()) : 0;
    StageCardItemCount() = n;
    stageCardItems.clear();
    allStageCardItem.clear();
    if (!_lobbyRoomPage) return;
    // 0.125 is one eighth, for eight cards a page, and a part page counts as a whole one: 19 rows
    // give 2.375, hence 3 pages.
    _lobbyRoomPage->CreatPage(static_cast<int>(std::ceil(n * 0.125)));
    for (StageCardItem* card : _lobbyRoomPage->GetAllStageCardItem()) allStageCardItem.push_back(engine::MakeRef(card));
    framework::Debuger::Log("allStageCardItem Index: " + std::to_string(allStageCardItem.size()) +
                            " stageCount: " + std::to_string(n));
    // The cards keep this callback, so it holds a reference that can go empty rather than a bare
    // pointer: a tap after the lobby is gone does nothing.
    auto onSelect = [self = engine::MakeRef(this)](int index, StageCardItem* card) {
        if (LobbyPanel* lobby = self.Get()) lobby->OnSelectStage(index, card);
    };
    // The position in page order becomes the stage index. The loop stops at the shorter of table
    // and cards; spare cards stay hidden, as GetAllStageCardItem left them, and are found in
    // allStageCardItem but not in stageCardItems.
    for (int i = 0; i < n && i < static_cast<int>(allStageCardItem.size()); ++i) {
        StageCardItem* card = allStageCardItem[i].Get();
        if (!card) continue;
        card->FillWithData(i, onSelect);
        stageCardItems.push_back(engine::MakeRef(card));
    }
}

// The index runs over all cards, spare ones included. The result is null out of range and also
// when the card has been destroyed.
StageCardItem* LobbyPanel::GetStageCardItem(int index) const {
    if (index < 0 || index >= static_cast<int>(allStageCardItem.size())) return nullptr;
    return allStageCardItem[index].Get();
}

data::GameMode LobbyPanel::GetGameMode(int index) {
    const auto* row = data::CSVManager::Instance().CSVStageConfig.GetEntryPtr(index);
    return row ? row->gametype : data::GameMode::Classic;
}

void LobbyPanel::OnSelectStage(int index, StageCardItem*) {
    if (index < 0 || index >= StageCardItemCount()) {
        framework::Debuger::Log("Out of StageCardItemCount(): " + std::to_string(index));
        return;
    }
    framework::SoundManager::Instance()->TryPlayClickEffect();
    framework::Debuger::Log("OnSelectStage Index: " + std::to_string(index));
    if (!StageCardItem::IsStageOpen(index)) return;
    // Stage, mode and centre card are written before PushPanel, so whatever the bet panel reads
    // while it opens is already the new choice.
    core::GameCore::currentThemeId() = index;
    core::GameCore::currentThemeType() = GetGameMode(index);
    data::RecordManager::Instance().SetCenterStageItemIndex(index);
    UIManager::Instance()->PushPanel(UIPanelType::BetPanel);
}

// ---------------------------------------------------------------- start-up popups

void LobbyPanel::StartOrderShow() {
    // The order of these calls is the order in which the popups appear. The rate step may be
    // missing, but the goose and tutorial steps are queued unconditionally, so the closing
    // PerformOneResult has a step to start.
    CheckRateStates();
    CheckInstallReward();
    QueueGooseStep();
    QueueGuideStep();
    seqResult->PerformOneResult();
}

bool LobbyPanel::CheckRateStates() {
    // All three conditions must hold, with both limits included: level 3 on day 3 queues the
    // prompt, level 5 on day 2 does not.
    const auto& record = data::RecordManager::Instance();
    const bool due = record.RateState() == 0 && record.m_kCashAsset.PlayerLevel >= kRateLevel &&
                     framework::TimeHelper::GetDayTime(framework::TimeHelperType::Intall_Self_Time) >= kRateDays;
    if (!due) return false;
    seqResult->AddOneSeqResult(engine::Delegate<void()>::Lambda(
                                   [this] {
                                       // The player may answer after the lobby has been destroyed,
                                       // so the callback checks its reference first; the chain
                                       // then just ends.
                                       auto release = [self = engine::MakeRef(this)] {
                                           if (LobbyPanel* lobby = self.Get()) lobby->seqResult->PerformOneResult();
                                       };
                                       // With no dialog to call release, it is called here
                                       // directly; otherwise the goose and tutorial steps would
                                       // never get their turn.
                                       if (const auto& openRate = LobbyHooks::Get().OpenRate) openRate(release);
                                       else release();
                                   },
                                   this),
                               0);
    return true;
}

void LobbyPanel::CheckInstallReward() {
    // The install reward is 0 chips, so nothing is queued.
    if (CheckInStallReward() <= 0) return;
}

void LobbyPanel::QueueGooseStep() {
    seqResult->AddOneSeqResult(engine::Delegate<void()>::Lambda(
                                   [this] {
                                       goose::HatchFeedPanel::CheckOpenPanel(false, false);
                                       // The chain moves on at once and does not wait for the
                                       // goose screen, if one opened, to be closed.
                                       seqResult->PerformOneResult();
                                   },
                                   this),
                               0);
}

void LobbyPanel::QueueGuideStep() {
    seqResult->AddOneSeqResult(engine::Delegate<void()>::Lambda(
                                   [this] {
                                       const LobbyHooks& hooks = LobbyHooks::Get();
                                       // The step is read anew at each use, so a change made
                                       // during StartGuideStep(0) is seen by the tests for 6.
                                       // Without the hook it reads 7, which matches neither 0 nor
                                       // 6.
                                       auto index = [&hooks] { return hooks.GuideIndex ? hooks.GuideIndex() : 7; };
                                       if (hooks.StartGuideStep) {
                                           if (index() == 0) hooks.StartGuideStep(0);
                                           // The closing step points at a stage card: under the bet
                                           // screen (the summary's Continue opens both) it waits.
                                           if (index() == 6 && BetScreenOpen()) guideEndDeferred_ = true;
                                           else if (index() == 6) hooks.StartGuideStep(6);
                                       }
                                       // Runs even when the closing step was postponed:
                                       // guideEndDeferred_ carries that step from here on, not the
                                       // chain.
                                       seqResult->PerformOneResult();
                                   },
                                   this),
                               0);
}

bool LobbyPanel::BetScreenOpen() {
    return framework::UIManager::Instance()->Find(framework::UIPanelType::BetPanel) != nullptr;
}

void LobbyPanel::StartDeferredGuideEnd() {
    // The flag stays set while the bet screen is up, so Update tries again on its next run.
    if (BetScreenOpen()) return;
    // Cleared before the step starts, so one postponement leads to one attempt at most.
    guideEndDeferred_ = false;
    const LobbyHooks& hooks = LobbyHooks::Get();
    // The stored step is checked again because it may have changed while the bet screen was open;
    // unless it is still 6, nothing starts.
    if (hooks.StartGuideStep && hooks.GuideIndex && hooks.GuideIndex() == 6) hooks.StartGuideStep(6);
}

}  // namespace lobby
