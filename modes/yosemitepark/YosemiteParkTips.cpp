/*
 * Repeats a demo round until StartDemoCycle refuses: show the card, call the listed balls at a
 * fixed pace, pause, clean up.
 */
#include "modes/yosemitepark/YosemiteParkTips.h"

#include "engine/GameObject.h"
#include "framework/managers/Debuger.h"
#include "modes/yosemitepark/LC_CardYosemitePark.h"

namespace modes {

engine::Coroutine YosemiteParkTips::DoLoopAnim() {
    if (!gameCore || !lC_CardBase || !_cardPage) co_return;
    while (true) {
        if (!StartDemoCycle()) co_return;
        co_await engine::WaitForSeconds{kCardShownWait};

        TakeBallHandlers();
        for (size_t i = 0; i < currentCallBallList.size(); ++i) {
            // The first ball needs no check. The card is looked up again at each poll, so the wait
            // also ends if it is gone.
            if (i > 0)
                while (auto* shown = dynamic_cast<LC_CardYosemitePark*>(demoCard_.Get())) {
                    if (!shown->InLock) break;
                    co_await engine::WaitForSeconds{kLockPollSeconds};
                }
            CallDemoBall(currentCallBallList[i]);
            co_await engine::WaitForSeconds{callBallWait};
        }
        co_await engine::WaitForSeconds{kAfterLastBallWait};
        EndDemoCycle();
    }
}

}  // namespace modes
