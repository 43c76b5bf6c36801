/*
 * Steps the engine frame by frame, asking before each pass whether the run is over, so "--frames
 * 0" runs none.
 */
#include "app/GameLoop.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"

namespace app {
namespace {
bool ShouldStop(engine::Engine& e, const CommandLine& cl, int framesRun, const volatile int* stop) {
    if ((stop && *stop) || e.QuitRequested()) return true;
    if (cl.frames && framesRun >= *cl.frames) return true;
    // The 1e-9 lets a clock that rounding left just under the limit count as there; without it one
    // more frame would run.
    if (cl.seconds && e.RealtimeNow() + 1e-9 >= *cl.seconds) return true;
    return false;
}
}  // namespace

int RunFrames(engine::Engine& engine, const CommandLine& cl, const volatile int* stop,
              const std::function<bool()>& windowedFrame) {
    int framesRun = 0;
    auto frameStart = std::chrono::steady_clock::now();
    while (!ShouldStop(engine, cl, framesRun, stop)) {
        if (engine.Virtual()) {
            engine.Step(engine.Options().frameStep);
        } else if (windowedFrame) {
            if (!windowedFrame()) continue;  // rested only
        } else {
            engine.RunFrame();
            // Without a window's vertical sync, keep to about 60 frames a second.
            frameStart += std::chrono::microseconds(16667);
            // Each deadline is counted from the last deadline, not from now, so time lost in a
            // slow frame is made up by shorter sleeps.
            std::this_thread::sleep_until(frameStart);
        }
        ++framesRun;
    }
    return framesRun;
}

void EndRun(engine::Engine& engine) {
    engine.SetFocus(false);
    engine.Shutdown();
}

}  // namespace app
