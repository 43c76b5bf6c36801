/*
 * Draws the card's run as balls and plays the winning fish. Init collects the ball views and the
 * fish's animation, and the other calls work on what it found. ShowFishLeap returns the time the
 * card waits before it hides the fish and shows the banner.
 */
#include "modes/niagarafall/NiagaraFallModeUI.h"

#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"

namespace modes {

using framework::UT_Helper;

void NiagaraFallModeUI::Init() {
    FindObjs();
    BallImage_Prefabs.clear();
    if (_lockBallHead)
        for (size_t i = 0; i < _lockBallHead->ChildCount(); ++i) {
            engine::GameObject* child = _lockBallHead->Child(i);
            // A child without an LC_Ball is hidden but not listed, so view indices follow the
            // listed balls rather than the child positions.
            if (auto* ball = child->GetComponent<core::LC_Ball>()) BallImage_Prefabs.emplace_back(ball);
            child->SetActive(false);
        }
    fishLeapArmature = _fishLeapArmature ? _fishLeapArmature->GetComponent<engine::ArmatureComponent>() : nullptr;
    UT_Helper::SetActive(_fishLeapArmature, false);
}

void NiagaraFallModeUI::ShowBallInfo(const std::vector<int>& ballNum) {
    for (size_t i = 0; i < BallImage_Prefabs.size(); ++i) {
        core::LC_Ball* ball = BallImage_Prefabs[i].Get();
        if (!ball) continue;
        // With five views and a run of two, views 0 and 1 show and 2 to 4 are hidden; entries
        // beyond the last view are not drawn.
        const bool shown = i < ballNum.size();
        if (shown) ball->FillWithData(ballNum[i], false);
        UT_Helper::SetActive(ball->gameObject(), shown);
    }
}

float NiagaraFallModeUI::ShowFishLeap() {
    UT_Helper::SetActive(_fishLeapArmature, true);
    if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(framework::SoundType::niagarafalls_rush);
    engine::ArmatureComponent* fish = fishLeapArmature.Get();
    // Without an animation the length is 0, so the caller has nothing to wait for; the sound has
    // been requested all the same.
    if (!fish) return 0.0f;
    fish->Play(kLeapAnimation, 1);
    return fish->Duration(kLeapAnimation);
}

void NiagaraFallModeUI::HideFishLeap() { UT_Helper::SetActive(_fishLeapArmature, false); }

// Reads each ball's own active flag, so a ball under a hidden parent still counts.
int NiagaraFallModeUI::ShownBalls() const {
    int shown = 0;
    for (const auto& ball : BallImage_Prefabs)
        if (ball.Get() && ball->gameObject()->ActiveSelf()) ++shown;
    return shown;
}

}  // namespace modes
