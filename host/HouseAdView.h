#pragma once
// The full-window house advertisement the desktop ad network shows. It takes the game's focus
// while it is up (focus lost and paused, like a phone's full-screen ad activity) and gives it
// back when it closes. An interstitial can be closed at once; a rewarded video counts down
// kRewardSeconds of real time, then reports the reward; closing it before that forfeits it.
#include <functional>

#include "engine/Component.h"

namespace host {

class HouseAdView : public engine::Component {
public:
    // Its Update asks for frames while its countdown runs.
    HouseAdView() { AsksForItsFrames(); }

    static constexpr const char* kLayout = "Host/HouseAd";
    static constexpr float kRewardSeconds = 5.0f;

    // Opens the ad; null (after a log line) when its layout is missing. onReward (rewarded
    // videos only) runs once when the countdown ends; onClosed runs once when the ad closes.
    static HouseAdView* Open(bool rewarded, std::function<void()> onReward, std::function<void()> onClosed);

    void OnCloseClick();
    float RemainingSeconds() const { return remaining_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowCountdown();
    void GiveBackFocus();
    bool rewarded_ = false;
    float remaining_ = 0;
    int shownSeconds_ = -1;
    std::function<void()> onReward_;
    std::function<void()> onClosed_;
    bool focusTaken_ = false;
};

}  // namespace host
