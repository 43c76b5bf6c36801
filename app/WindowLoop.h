#pragma once
// How frames reach the player: a normal run opens the window and runs frames in it (events ->
// input, the engine's frame, the frame's draw list drawn), paced by engine::FramePacer: a frame
// runs only when something needs one and is painted only when something shown changed and the
// window can be seen; with nothing moving the loop waits for the next event or timer. A
// headless run draws nothing. With --screenshot the frame shown at the end of the run is drawn
// off-screen and saved as a PNG of the canvas' size, windowed or headless.
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/FramePacer.h"

namespace engine {
class Engine;
class WindowRenderer;
}  // namespace engine

namespace app {

class WindowLoop final : private engine::FramePacer::Window {
public:
    WindowLoop();
    ~WindowLoop() override;

    // Opens the window unless the run is headless; false (with `error`) when it cannot.
    bool Open(const CommandLine& commandLine, std::string& error);
    // One windowed frame when one is due, else a rest; false when it only rested.
    bool RunFrame(engine::Engine& engine);
    // Saves the screenshot when one was asked for; false when that failed.
    bool Finish();

private:
    void PumpEvents() override;
    bool WaitForEvent(double until) override;
    void SleepUntil(double until) override;
    bool Visible() const override;
    bool Present() override;

    std::unique_ptr<engine::WindowRenderer> window_;
    std::string screenshot_;
    engine::FramePacer pacer_;
    engine::Engine* engine_ = nullptr;
    double stopAt_ = engine::FrameDemand::kNever;
};

}  // namespace app
