#pragma once
// The Yosemite Park view on a card: the precipitation bar and the freeze (a ray over the card,
// the frozen picture with a count-down, then the ice breaking).
#include <string>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/anim/ArmatureComponent.h"
#include "modes/yosemitepark/YosemiteParkUICtrl_Base.h"

namespace modes {

class YosemiteParkUI : public YosemiteParkUICtrl_Base {
public:
    static inline const std::string kBreakAnimation = "newAnimation";
    static inline const std::string kFrozenRoutine = "ShowFrozen";

    engine::Ref<engine::ArmatureComponent> frozenArmature;
    // Image k - 1 shows while k seconds of the freeze remain.
    std::vector<engine::GameObject*> countDownImages;
    bool inFrozen = false;

    // Binds the children; hides the ray, the frozen picture, the armature and the count-down;
    // empties the bar.
    void Init();
    // Tweens the bar's fill from where it is to nextAimValue over `time` seconds.
    void AddFillAmount(float nextAimValue, float time);
    void UpdateProgess(float valueSet);
    // Starts the freeze of `waitTime` seconds, unless one is showing.
    void DoLockCardAndWaitToBroke(int waitTime);

private:
    engine::Coroutine ShowFrozen(int waitTime);
    void ShowCountDown(int remaining);
};

}  // namespace modes
