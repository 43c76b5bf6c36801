#pragma once
// A window for engine::FramePacer on a headless engine's virtual clock: waiting and sleeping move
// the clock on, events given with At() arrive at their times (their actions run in the event pump),
// and presenting is counted (and may run a check of the frame).
#include <algorithm>
#include <functional>
#include <map>

#include "engine/Engine.h"
#include "engine/FramePacer.h"

namespace testing_support {

class PacedWindow : public engine::FramePacer::Window {
public:
    explicit PacedWindow(engine::Engine& engine) : engine_(engine) {}

    // An event at clock time `time`: `action` runs in the first event pump at or after it.
    void At(double time, std::function<void()> action) { events_.emplace(time, std::move(action)); }

    // Steps the pacer until the clock reads `until`; returns the frames run.
    int RunUntil(engine::FramePacer& pacer, double until) {
        int frames = 0;
        while (engine_.RealtimeNow() < until - 1e-9)
            if (pacer.Step(engine_, *this, until)) ++frames;
        return frames;
    }

    void PumpEvents() override {
        while (!events_.empty() && events_.begin()->first <= engine_.RealtimeNow() + 1e-9) {
            auto action = std::move(events_.begin()->second);
            events_.erase(events_.begin());
            action();
        }
    }
    bool WaitForEvent(double until) override {
        if (engine::FrameDemand::WokenFromThread()) return true;
        const bool event = !events_.empty() && events_.begin()->first < until;
        MoveTo(event ? events_.begin()->first : until);
        return event;
    }
    void SleepUntil(double until) override { MoveTo(until); }
    bool Visible() const override { return visible; }
    bool Present() override {
        ++presents;
        if (onPresent) onPresent();
        return false;
    }

    bool visible = true;
    int presents = 0;
    std::function<void()> onPresent;

private:
    void MoveTo(double time) {
        const double now = engine_.RealtimeNow();
        if (time > now) engine_.Virtual()->Advance(time - now);
    }

    engine::Engine& engine_;
    std::multimap<double, std::function<void()>> events_;
};

}  // namespace testing_support
