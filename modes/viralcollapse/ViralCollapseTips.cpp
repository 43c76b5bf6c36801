/*
 * Routes the demo's balls into the Viral Collapse rules; the handler is set before the base step
 * runs and holds the rules weakly.
 */
#include "modes/viralcollapse/ViralCollapseTips.h"

#include "modes/viralcollapse/LC_CardViralCollapse.h"

namespace modes {

void ViralCollapseTips::FirstFrameStep() {
    gamecoreViralCollapse = std::dynamic_pointer_cast<GameCoreViralCollapse>(gameCore);
    if (gamecoreViralCollapse)
        overHatchBallFakeEvent = [rules = std::weak_ptr<GameCoreViralCollapse>(gamecoreViralCollapse)](int ball) {
            if (auto live = rules.lock()) live->PushOneBall(ball);
        };
    StageTipsBase::FirstFrameStep();
}

}  // namespace modes
