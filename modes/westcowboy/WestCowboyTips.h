#pragma once
// The West Cowboy tips demo: the base demo with 2 s between balls, which after the last ball
// waits, a second at a time, until the cowboy's fifth throw has won the card (the throws run
// well past the balls), then 3.8 s before it starts over.
#include "engine/Coroutine.h"
#include "screens/tips/StageTipsBase.h"

namespace modes {

class LC_CardCowBoy;

class WestCowboyTips : public screens::StageTipsBase {
public:
    static constexpr float kBallWait = 2.0f;
    static constexpr float kWinPollSeconds = 1.0f;
    static constexpr float kAfterWinWait = 3.8f;

    engine::Ref<LC_CardCowBoy> lC_CardCowBoy;  // kept for the layout; the demo card serves

    void CreationStep() override;
    engine::Coroutine DoLoopAnim() override;
};

}  // namespace modes
