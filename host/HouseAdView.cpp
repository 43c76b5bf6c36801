/*
 * Builds the ad from its layout, holds the game paused and unfocused while it stands, and reports
 * through two callbacks. Open sets the state before the first ShowCountdown, Update runs the
 * countdown and pays the reward, and OnCloseClick ends the ad. GiveBackFocus is reached from both
 * the click and OnDestroy, with focusTaken_ making sure it acts once.
 */
#include "host/HouseAdView.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/FrameDemand.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace host {
namespace {
engine::Text* CountdownText(engine::GameObject& root) {
    engine::GameObject* node = root.Find("Countdown/Text");
    return node ? node->GetComponent<engine::Text>() : nullptr;
}
}  // namespace

HouseAdView* HouseAdView::Open(bool rewarded, std::function<void()> onReward, std::function<void()> onClosed) {
    engine::UiSystem::Install();
    engine::GameObject* root = engine::Layout::Instantiate(kLayout, nullptr);
    if (!root) {
        engine::Log::Error(std::string("Desktop ads: the ad layout ") + kLayout + " is missing");
        return nullptr;
    }
    auto& engine = engine::Engine::Current();
    engine.DontDestroyOnLoad(root);
    auto* view = root->AddComponent<HouseAdView>();
    view->rewarded_ = rewarded;
    view->remaining_ = rewarded ? kRewardSeconds : 0;
    view->onReward_ = std::move(onReward);
    view->onClosed_ = std::move(onClosed);
    if (auto* countdown = root->Find("Countdown")) countdown->SetActive(rewarded);
    if (auto* close = root->Find("CloseBtn")) {
        if (auto* button = close->GetComponent<engine::Button>())
            button->onClick.Add(engine::Delegate<void()>::Bind(view, &HouseAdView::OnCloseClick));
    }
    view->ShowCountdown();
    view->focusTaken_ = true;
    engine.SetFocus(false);
    engine.SetPause(true);
    return view;
}

void HouseAdView::ShowCountdown() {
    if (!rewarded_) return;
    engine::Text* text = CountdownText(*gameObject());
    if (!text) return;
    // Rounded up, so 4.2 seconds left shows 5 and the earned text appears only at zero.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    text->SetText(seconds > 0 ? "Reward in " + std::to_string(seconds) : std::string("Reward earned!"));
}

void HouseAdView::Update() {
    if (!rewarded_ || remaining_ <= 0) return;
    remaining_ -= engine::Engine::Current().Times().unscaledDeltaTime;
    if (remaining_ <= 0) {
        remaining_ = 0;
        // Emptied before the call, so the reward cannot run twice even if the callback leads back
        // here.
        auto reward = std::move(onReward_);
        onReward_ = {};
        if (reward) reward();
    }
    ShowCountdown();
    if (remaining_ > 0) engine::FrameDemand::KeepRunning();
}

void HouseAdView::OnCloseClick() {
    auto closed = std::move(onClosed_);
    onClosed_ = {};
    onReward_ = {};
    // Focus returns before the callback so that the game is no longer paused when it hears of the
    // close.
    GiveBackFocus();
    if (closed) closed();
    engine::Object::Destroy(gameObject());
}

void HouseAdView::GiveBackFocus() {
    if (!focusTaken_) return;
    focusTaken_ = false;
    auto& engine = engine::Engine::Current();
    engine.SetPause(false);
    engine.SetFocus(true);
}

// Covers an ad removed without a close click, which would otherwise leave the game paused.
void HouseAdView::OnDestroy() { GiveBackFocus(); }

}  // namespace host
