#pragma once
// The frame loop of the quindle executable and the way a run ends. Kept apart from main() so
// that tests can drive it on their own engine.
#include <functional>

#include "app/CommandLine.h"

namespace engine {
class Engine;
}

namespace app {

// Runs frames until --frames or --seconds are used up, the game asks to quit or `stop` is
// set (a signal). Headless runs step the virtual clock by the engine's frame step; otherwise
// `windowedFrame` is called again and again (events, the engine's frame, drawing, pacing; it
// returns false when it only rested), or, without one, the engine's frame runs at about 60
// frames a second. Returns the number of frames run.
int RunFrames(engine::Engine& engine, const CommandLine& commandLine, const volatile int* stop = nullptr,
              const std::function<bool()>& windowedFrame = {});

// Ends a run the way a phone does when the player leaves: the application first loses
// focus, then quits (OnApplicationQuit, preferences saved, every object destroyed).
void EndRun(engine::Engine& engine);

}  // namespace app
