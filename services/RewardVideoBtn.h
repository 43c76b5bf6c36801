#pragma once
// A self-contained watch-a-video button any layout can carry: it polls whether a rewarded video
// is ready (every 2 s), keeps one requested (at most every 60 s), greys itself and hides its
// button while none is ready, and grants 2 chips 0.1 s after each earned reward. While a video
// runs it stops polling; a video closed before its reward leaves it paused and greyed.
// Layout property: "WatchButton", the path of the node whose Button starts a video.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace services {

class RewardVideoBtn : public engine::Component {
public:
    // Its Update asks for a frame at each of its checks.
    RewardVideoBtn() { AsksForItsFrames(); }

    static constexpr float kPollSeconds = 2.0f;
    static constexpr float kLoadCheckSeconds = 30.0f;
    static constexpr int kRewardChips = 2;

    engine::Ref<engine::Button> WatchButton;
    float timer = kPollSeconds;
    float loadAdsTimer = kLoadCheckSeconds;
    bool pauseUpdateBtn = false;
    std::vector<engine::Ref<engine::Graphic>> totalGraphic;
    engine::Color disableColor{0.5f, 0.5f, 0.5f, 1.0f};

    void SetBtnStates(bool enable);
    void OnWatchClick();
    void PushReward();

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnVideoResult(bool isReward);
    void AfterReward();
};

}  // namespace services
