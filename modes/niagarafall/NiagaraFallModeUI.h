#pragma once
// The Niagara Fall view on a card: the card's current run as a row of balls above the cells, and
// the fish that leaps the fall when the card wins.
#include <string>
#include <vector>

#include "core/views/LC_Ball.h"
#include "engine/Object.h"
#include "engine/anim/ArmatureComponent.h"
#include "modes/niagarafall/NiagaraFallModeUICtrl_Base.h"

namespace modes {

class NiagaraFallModeUI : public NiagaraFallModeUICtrl_Base {
public:
    static inline const std::string kLeapAnimation = "newAnimation";

    // One ball view per child of "LockBallHead", in child order.
    std::vector<engine::Ref<core::LC_Ball>> BallImage_Prefabs;
    engine::Ref<engine::ArmatureComponent> fishLeapArmature;

    // Binds the children; every ball view and the fish are hidden.
    void Init();
    // Ball view i shows run[i] for i below the run's length; the others are hidden.
    void ShowBallInfo(const std::vector<int>& ballNum);
    // Shows the fish and plays its leap once; the leap's length in seconds.
    float ShowFishLeap();
    // Hides the fish once it has leapt, so it does not stay over the locked card.
    void HideFishLeap();
    // How many ball views are showing.
    int ShownBalls() const;
};

}  // namespace modes
