#pragma once
// How frames reach the player: a normal run opens the window and runs frame after frame in it
// (events -> input, the engine's frame, the frame's draw list drawn); a headless run draws
// nothing. With --screenshot the frame shown at the end of the run is drawn off-screen and
// saved as a PNG of the canvas' size, windowed or headless.
#include <chrono>
#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace engine {
class Engine;
class WindowRenderer;
}  // namespace engine

namespace app {

class WindowLoop {
public:
    WindowLoop();
    ~WindowLoop();

    // Opens the window unless the run is headless; false (with `error`) when it cannot.
    bool Open(const CommandLine& commandLine, std::string& error);
    // One windowed frame. Without vertical sync it keeps to about 60 frames a second.
    void RunFrame(engine::Engine& engine);
    // Saves the screenshot when one was asked for; false when that failed.
    bool Finish();

private:
    std::unique_ptr<engine::WindowRenderer> window_;
    std::string screenshot_;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace app
