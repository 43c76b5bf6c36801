#pragma once
// Frame time. Scaled time advances by the frame's real delta times the time scale (a scale of
// 0 stops scaled work); unscaled time and the real-time clock are unaffected by the scale.
// Deltas are capped at MaximumDeltaTime so a long stall does not jump the game.
#include <cstdint>

namespace engine {

class Time {
public:
    static float DeltaTime();             // scaled seconds of this frame
    static float UnscaledDeltaTime();     // real seconds of this frame
    static double TimeSinceStart();       // scaled seconds since start
    static double UnscaledTime();         // real seconds since start, as of this frame
    static double RealtimeSinceStartup(); // real seconds since start, read from the clock now
    static float TimeScale();
    static void SetTimeScale(float scale);  // clamped to [0, 100]; not-a-number reads as 0
    static uint64_t FrameCount();
    static uint64_t FixedStepCount();
    static float FixedDeltaTime();
    static constexpr float MaximumDeltaTime = 0.3333333f;
};

// Where real time comes from. The engine uses the system clock in a window and a virtual clock
// (stepped by exact amounts) when headless and in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;  // seconds
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double Now() const override;

private:
    double start_;
};

class VirtualClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0.0;
};

}  // namespace engine
