#pragma once
// The Yosemite Park tips demo: the base demo, except that it waits before each ball while the
// demo card is frozen (so the freeze never swallows a daub of the demo's column), waits 5.8 s
// after the last ball and calls every ball even after the card's bingo.
#include <memory>

#include "core/rules/GameCore.h"
#include "engine/Coroutine.h"
#include "screens/tips/StageTipsBase.h"

namespace modes {

class YosemiteParkTips : public screens::StageTipsBase {
public:
    static constexpr float kLockPollSeconds = 1.0f;
    static constexpr float kAfterLastBallWait = 5.8f;

    std::shared_ptr<core::GameCore> gameCoreCurent;  // kept for the layout; the base's rules serve

    engine::Coroutine DoLoopAnim() override;
};

}  // namespace modes
