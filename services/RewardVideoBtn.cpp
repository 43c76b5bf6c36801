/*
 * Update runs two timers, one refreshing the look from the ads facade and one requesting a load,
 * and both stand still while pauseUpdateBtn is set. A click sets that flag and starts a video; an
 * earned reward goes through OnVideoResult and a short schedule to AfterReward, which pays out and
 * clears it. Both timers begin at their limits, so the first Update already polls.
 */
#include "services/RewardVideoBtn.h"

#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/FrameDemand.h"
#include "engine/GameObject.h"
#include "engine/ui/PropertyReader.h"
#include "framework/scheduling/SchudleManger.h"
#include "services/AdsSuperManager.h"

namespace services {
namespace {
constexpr float kVideoRewardDelaySeconds = 0.1f;
// After a reward the load check runs on the next frame (31 is past the 30 s mark).
constexpr float kLoadCheckAfterReward = 31.0f;
// Counting from -30 up to the 30 s mark puts 60 s between two requests.
constexpr float kLoadCheckRestart = -30.0f;
}  // namespace

void RewardVideoBtn::ApplyProperties(const nlohmann::json& properties) {
    const engine::PropertyReader read(properties, *this);
    if (!read.Has("WatchButton")) return;
    engine::GameObject* node = read.Node("WatchButton");
    auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
    if (node && !button) read.Warn("WatchButton", "names a node without a Button");
    WatchButton = button;
}

void RewardVideoBtn::Awake() {
    for (engine::Graphic* graphic : gameObject()->GetComponentsInChildren<engine::Graphic>(true))
        totalGraphic.emplace_back(graphic);
    disableColor = {0.5f, 0.5f, 0.5f, 1.0f};
    // The click is bound only here, so WatchButton has to be set before Awake runs.
    if (engine::Button* button = WatchButton.Get())
        button->onClick.Add(engine::Delegate<void()>::Bind(this, &RewardVideoBtn::OnWatchClick));
}

void RewardVideoBtn::Update() {
    if (pauseUpdateBtn) return;
    const float delta = engine::Engine::Current().Times().deltaTime;
    auto& ads = *AdsSuperManager::Instance();
    timer += delta;
    if (timer >= kPollSeconds) {
        SetBtnStates(ads.VideoAdIsLoadOk());
        timer = 0;
    }
    loadAdsTimer += delta;
    if (loadAdsTimer >= kLoadCheckSeconds && !ads.VideoAdIsLoadOk()) {
        ads.LoadVideoAD();
        loadAdsTimer = kLoadCheckRestart;
    }
    // Wakes for the earlier check: right after a request, timer 0 and loadAdsTimer -30 give min(2,
    // 60) = 2 s.
    engine::FrameDemand::WakeAfter(std::min(kPollSeconds - timer, kLoadCheckSeconds - loadAdsTimer));
}

void RewardVideoBtn::SetBtnStates(bool enable) {
    const engine::Color white{1, 1, 1, 1};
    // Enabling paints plain white, so a tint set in the layout is not restored.
    for (const auto& graphic : totalGraphic)
        if (engine::Graphic* live = graphic.Get()) live->SetColor(enable ? white : disableColor);
    if (engine::Button* button = WatchButton.Get()) button->gameObject()->SetActive(enable);
}

void RewardVideoBtn::OnWatchClick() {
    // Pausing comes first, or the next poll could show the button again during the video.
    pauseUpdateBtn = true;
    SetBtnStates(false);
    AdsSuperManager::Instance()->PlayVideoAD(
        AdsSuperManager::VideoCallback::Bind(this, &RewardVideoBtn::OnVideoResult));
}

void RewardVideoBtn::OnVideoResult(bool isReward) {
    if (!isReward) return;
    framework::SchudleManger::Instance()->Schudle(
        framework::SchudleManger::Action::Bind(this, &RewardVideoBtn::AfterReward), kVideoRewardDelaySeconds);
}

void RewardVideoBtn::AfterReward() {
    PushReward();
    pauseUpdateBtn = false;
    loadAdsTimer = kLoadCheckAfterReward;
}

void RewardVideoBtn::PushReward() { data::RecordManager::Instance().AddChips(kRewardChips, true); }

}  // namespace services
