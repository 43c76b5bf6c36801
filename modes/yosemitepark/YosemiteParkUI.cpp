/*
 * Runs the freeze shown over a card and the fill of a bar. Init binds and hides the widgets and
 * must come first. A freeze request then sets inFrozen and starts a coroutine, which counts down,
 * plays the break animation, hides everything again and clears the flag; requests arriving
 * meanwhile are dropped.
 */
#include "modes/yosemitepark/YosemiteParkUI.h"

#include "engine/tween/Tweens.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"
#include "modes/frame/ModeHelpers.h"

namespace modes {

using framework::UT_Helper;

void YosemiteParkUI::Init() {
    FindObjs();
    UT_Helper::SetActive(_lockCardRay, false);
    UT_Helper::SetActive(_frozenImage, false);
    UT_Helper::SetActive(_frozenArmature, false);
    frozenArmature = _frozenArmature ? _frozenArmature->GetComponent<engine::ArmatureComponent>() : nullptr;
    // Emptied first, so a second Init does not collect the same children twice.
    countDownImages.clear();
    if (_countDown)
        for (size_t i = 0; i < _countDown->ChildCount(); ++i) {
            countDownImages.push_back(_countDown->Child(i));
            _countDown->Child(i)->SetActive(false);
        }
    inFrozen = false;
    UpdateProgess(0.0f);
}

void YosemiteParkUI::AddFillAmount(float nextAimValue, float time) {
    if (_barFill) engine::Tweens::FillAmount(_barFill, nextAimValue, time);
}

void YosemiteParkUI::UpdateProgess(float valueSet) {
    if (_barFill) _barFill->SetFillAmount(valueSet);
}

void YosemiteParkUI::DoLockCardAndWaitToBroke(int waitTime) {
    if (inFrozen) return;
    // Set here as well as in the coroutine, so the guard above holds from this call on.
    inFrozen = true;
    StartCoroutine(kFrozenRoutine, ShowFrozen(waitTime));
}

void YosemiteParkUI::ShowCountDown(int remaining) {
    // With 3 remaining, index 2 is shown; 0 matches no index and hides them all.
    for (size_t i = 0; i < countDownImages.size(); ++i)
        UT_Helper::SetActive(countDownImages[i], static_cast<int>(i) == remaining - 1);
}

engine::Coroutine YosemiteParkUI::ShowFrozen(int waitTime) {
    inFrozen = true;
    PlaySound(framework::SoundType::yosemite_ice);
    UT_Helper::SetActive(_lockCardRay, true);
    UT_Helper::SetActive(_frozenImage, true);
    // A waitTime of 2 shows 2, then 1, a second each; zero or less goes straight to the breaking.
    for (int w = waitTime; w > 0; --w) {
        ShowCountDown(w);
        co_await engine::WaitForSeconds{1.0f};
    }
    ShowCountDown(0);
    UT_Helper::SetActive(_frozenImage, false);
    UT_Helper::SetActive(_frozenArmature, true);
    // Stays 0 without an armature, and the clean-up below still runs.
    float breakSeconds = 0.0f;
    if (engine::ArmatureComponent* armature = frozenArmature.Get()) {
        armature->Play(kBreakAnimation, 1);
        breakSeconds = armature->Duration(kBreakAnimation);
    }
    co_await engine::WaitForSeconds{breakSeconds};
    UT_Helper::SetActive(_frozenArmature, false);
    UT_Helper::SetActive(_lockCardRay, false);
    inFrozen = false;
    PlaySound(framework::SoundType::yosemite_raise);
}

}  // namespace modes
