/*
 * Runs the tips demo as an endless routine: a cycle starts the demo card, calls its balls at a
 * fixed pace, polls the card until it reports its win, pauses and ends. The routine stops when a
 * reference is missing or a cycle cannot start.
 */
#include "modes/westcowboy/WestCowboyTips.h"

#include "engine/GameObject.h"
#include "framework/managers/Debuger.h"
#include "modes/westcowboy/LC_CardCowBoy.h"

namespace modes {

void WestCowboyTips::CreationStep() {
    StageTipsBase::CreationStep();
    callBallWait = kBallWait;
}

engine::Coroutine WestCowboyTips::DoLoopAnim() {
    if (!gameCore || !lC_CardBase || !_cardPage) co_return;
    while (true) {
        if (!StartDemoCycle()) co_return;
        co_await engine::WaitForSeconds{kCardShownWait};

        TakeBallHandlers();
        for (int ball : currentCallBallList) {
            CallDemoBall(ball);
            co_await engine::WaitForSeconds{callBallWait};
        }
        // The throws run past the last ball: wait for the fifth one's win.
        while (true) {
            auto* shown = dynamic_cast<LC_CardCowBoy*>(demoCard_.Get());
            // A demo card that is gone or of another type counts as finished, so the poll cannot
            // hang on it.
            const bool waiting = shown && !shown->isBingoForTips;
            framework::Debuger::Log(std::string("wait....: ") + (waiting ? "true" : "false"));
            co_await engine::WaitForSeconds{kWinPollSeconds};
            if (!waiting) break;
        }
        co_await engine::WaitForSeconds{kAfterWinWait};
        EndDemoCycle();
    }
}

}  // namespace modes
