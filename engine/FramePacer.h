#pragma once
// Paces a window's frames. A frame runs when something needs one (engine/FrameDemand.h), at most
// 60 a second; it is painted and presented only when something shown changed and the window can
// be seen. When a frame ends with nothing running, the pacer rests: it waits for the next event
// or the earliest wake-up (a timer, a coroutine's wait, a countdown) instead of running frames.
// A rest ends with a catch-up frame (Engine::CatchUp) whose delta covers the rest, so that game
// time, timers and countdowns go on as if frames had run all along; it comes a frame before the
// wake-up (or at the event), so that the work then due, or the input, runs in a frame of the
// usual length and what it starts does not take the whole rest as its first step. Headless runs
// do not use the pacer: they step their virtual clock one frame at a time.
//
// The window is reached through FramePacer::Window, so that tests can drive the pacer on a
// virtual clock with a window of their own.
#include <cstdint>

#include "engine/FrameDemand.h"

namespace engine {

class Engine;

class FramePacer {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // A rest is waited out in pieces at most this long, so that a stop request is seen.
    static constexpr double kLongestWait = 0.25;

    // What the pacer needs of a window. Times are readings of the engine's clock
    // (Engine::RealtimeNow).
    class Window {
    public:
        virtual ~Window() = default;
        // Handles every pending event (input, window changes).
        virtual void PumpEvents() = 0;
        // Waits until an event is pending or the clock reads `until`; true when an event is pending.
        virtual bool WaitForEvent(double until) = 0;
        // Sleeps until the clock reads `until` (events wait for the next frame).
        virtual void SleepUntil(double until) = 0;
        // False while the window is hidden or minimised.
        virtual bool Visible() const = 0;
        // Paints and presents the last frame; true when presenting waited for the display's refresh.
        virtual bool Present() = 0;
    };

    // Runs one frame when one is due, else rests up to kLongestWait (never past `stopAt`).
    // Returns true when a frame ran.
    bool Step(Engine& engine, Window& window, double stopAt = FrameDemand::kNever);

    bool Resting() const { return resting_; }
    uint64_t FramesRun() const { return framesRun_; }
    uint64_t FramesPainted() const { return framesPainted_; }

private:
    // Rests until a frame before the wake-up, an event or `stopAt`; true when the rest is over
    // (its catch-up frame run) and the next frame is due.
    bool Rest(Engine& engine, Window& window, double stopAt);
    void CatchUp(Engine& engine, bool early);
    void RunFrame(Engine& engine, Window& window);

    bool resting_ = false;               // the last frame asked for no next frame
    double wakeAt_ = FrameDemand::kNever; // while resting: when the next frame is needed
    double nextFrame_ = -1.0;            // clock reading at which the next frame is due
    bool pacedByDisplay_ = false;        // the last present waited for the display
    uint64_t framesRun_ = 0;
    uint64_t framesPainted_ = 0;
};

}  // namespace engine
