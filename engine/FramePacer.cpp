#include "engine/FramePacer.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

bool FramePacer::Step(Engine& engine, Window& window, double stopAt) {
    if (resting_ && !Rest(engine, window, stopAt)) return false;
    RunFrame(engine, window);
    return true;
}

bool FramePacer::Rest(Engine& engine, Window& window, double stopAt) {
    // Work asked for since the last frame (from outside a frame) counts too.
    wakeAt_ = std::min(wakeAt_, FrameDemand::PendingWake());
    const double catchUpAt = wakeAt_ - kFrameSeconds;
    const double now = engine.RealtimeNow();
    bool early = FrameDemand::NextFrameAsked() || FrameDemand::WokenFromThread();
    if (!early && now < catchUpAt) {
        const double until = std::min({catchUpAt, stopAt, now + kLongestWait});
        early = (until > now && window.WaitForEvent(until)) || FrameDemand::WokenFromThread();
        if (!early && engine.RealtimeNow() < catchUpAt) return false;
    }
    resting_ = false;
    CatchUp(engine, early);
    return true;
}

void FramePacer::CatchUp(Engine& engine, bool early) {
    pacedByDisplay_ = false;
    const double due = early ? engine.RealtimeNow() : wakeAt_;
    // A rest of a frame or two needs no catching up (the next frame's delta covers it), and its
    // next frame keeps to the beat, so that a stream of events does not run frames faster.
    if (engine.RealtimeNow() - engine.FrameRealtime() <= 2 * kFrameSeconds) {
        nextFrame_ = std::max(nextFrame_, due);
        return;
    }
    engine.NoteRest(wakeAt_ - engine.FrameRealtime());
    engine.CatchUp();
    ++framesRun_;
    // After an event the next frame comes at once, else at the wake-up.
    nextFrame_ = std::max(engine.RealtimeNow(), due);
}

void FramePacer::RunFrame(Engine& engine, Window& window) {
    // At most 60 frames a second on a steady beat, unless presenting already waits for the
    // display; a frame more than a little late does not make the next ones race to catch up.
    const double now = engine.RealtimeNow();
    if (pacedByDisplay_ || nextFrame_ < now - kFrameSeconds) nextFrame_ = now;
    if (now < nextFrame_) window.SleepUntil(nextFrame_);
    nextFrame_ += kFrameSeconds;
    window.PumpEvents();
    engine.RunFrame();
    ++framesRun_;
    engine.NoteFrameNeeds();
    const FrameDemand::Needs needs = FrameDemand::TakeNeeds();
    pacedByDisplay_ = false;
    if (FrameDemand::Unpainted() && window.Visible()) {
        pacedByDisplay_ = window.Present();
        FrameDemand::PaintTaken();
        ++framesPainted_;
    }
    resting_ = !needs.runNext;
    wakeAt_ = needs.wakeAt;
}

}  // namespace engine
