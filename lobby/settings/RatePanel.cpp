/*
 * Drives the rate prompt from the rate state in the record. Declining finishes at once, while
 * confirming only marks the state and opens the store page, leaving the prompt up. The focus event
 * on the player's return completes that second path: it runs the kept action, closes the prompt
 * and pays.
 */
#include "lobby/settings/RatePanel.h"

#include "data/RecordManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/SysDefine.h"

namespace lobby {

namespace {
// What RatePanel keeps for the life of the engine.
struct RatePanelState {
    std::function<void()> oveRate;
};
RatePanelState& KeptRatePanel() { return engine::Engine::Local<RatePanelState>(); }
}  // namespace

std::function<void()>& RatePanel::oveRate() { return KeptRatePanel().oveRate; }

namespace {
// These numbers are what the record stores, so renumbering them would change the meaning of
// records already saved.
enum RateState { kNeverAnswered = 0, kDeclined = 1, kSentToStore = 2, kRewarded = 3 };

void ClosePrompt() { framework::UIManager::Instance()->Close(framework::UIPanelType::RatePanel, true); }
}  // namespace

void RatePanel::OnOpenRate(std::function<void()> onOver) {
    oveRate() = std::move(onOver);
    framework::UIManager::Instance()->OpenUI(framework::UIPanelType::RatePanel,
                                             framework::UIManager::EnsureComponent<RatePanel>());
}

void RatePanel::Awake() {
    FindObjs();
    InitUIEvent();
}

void RatePanel::RunOveRate() {
    const std::function<void()> action = std::move(oveRate());
    // Emptied before the action runs, so one stored action is not run twice.
    oveRate() = nullptr;
    framework::SomeExtend::MyInvoke(action);
}

void RatePanel::OnBtn_noClick() {
    data::RecordManager::Instance().SetRateState(kDeclined);
    framework::SoundManager::Instance()->TryPlayClickEffect();
    RunOveRate();
    ClosePrompt();
}

void RatePanel::OnBtn_confirmClick() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    // Written before the store opens, because OnApplicationFocus looks for this state when the
    // player comes back.
    data::RecordManager::Instance().SetRateState(kSentToStore);
    engine::Application::OpenURL(framework::SysDefine::AppUrlSelf);
}

void RatePanel::OnApplicationFocus(bool hasFocus) {
    auto& record = data::RecordManager::Instance();
    // Losing focus also arrives here, and so do returns from other apps in states 0, 1 and 3; none
    // of these may pay.
    if (!hasFocus || record.RateState() != kSentToStore) return;
    // Leaving state 2 before the payment makes a further focus event fail the check above.
    record.SetRateState(kRewarded);
    RunOveRate();
    ClosePrompt();
    record.AddChips(kRewardChips, true);
    record.WriteRecord();
}

}  // namespace lobby
