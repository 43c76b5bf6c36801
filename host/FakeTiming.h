#pragma once
// When a scriptable fake answers: inside the call itself, at the next delivery of the host
// inbox (the default, as a device answers), after a number of frames, after seconds of real
// time, or never.
#include <functional>

namespace host {

struct FakeTiming {
    enum class Kind { Inside, NextDelivery, AfterFrames, AfterSeconds, Never };
    Kind kind = Kind::NextDelivery;
    int frames = 0;
    double seconds = 0;

    static FakeTiming Inside() { return {Kind::Inside, 0, 0}; }
    static FakeTiming Now() { return {Kind::NextDelivery, 0, 0}; }
    static FakeTiming AfterFrames(int n) { return {Kind::AfterFrames, n, 0}; }
    static FakeTiming AfterSeconds(double t) { return {Kind::AfterSeconds, 0, t}; }
    static FakeTiming Never() { return {Kind::Never, 0, 0}; }

    // Runs `reply` as this timing says (through the host inbox unless Inside).
    void Schedule(std::function<void()> reply) const;
};

}  // namespace host
