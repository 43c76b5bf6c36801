/*
 * Answers time queries from the current engine, looked up on each call; with no engine the getters
 * return fixed defaults and setting the scale does nothing. SystemClock works without an engine,
 * counting from its own construction.
 */
#include "engine/Time.h"

#include <chrono>

#include "engine/Engine.h"

namespace engine {
namespace {
// Null when no engine is current, so callers test it before reading.
const TimeState* CurrentTimes() {
    Engine* e = Engine::TryCurrent();
    return e ? &e->Times() : nullptr;
}
double MonotonicSeconds() {
    using namespace std::chrono;
    // The steady clock's epoch is arbitrary, so only differences between readings mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

float Time::DeltaTime() { auto s = CurrentTimes(); return s ? s->deltaTime : 0.0f; }
float Time::UnscaledDeltaTime() { auto s = CurrentTimes(); return s ? s->unscaledDeltaTime : 0.0f; }
double Time::TimeSinceStart() { auto s = CurrentTimes(); return s ? s->time : 0.0; }
double Time::UnscaledTime() { auto s = CurrentTimes(); return s ? s->unscaledTime : 0.0; }
// Asks the engine for a reading instead of using the stored frame times, so it can advance within
// a frame.
double Time::RealtimeSinceStartup() {
    Engine* e = Engine::TryCurrent();
    return e ? e->RealtimeNow() : 0.0;
}
float Time::TimeScale() { auto s = CurrentTimes(); return s ? s->timeScale : 1.0f; }
void Time::SetTimeScale(float scale) {
    if (Engine* e = Engine::TryCurrent()) e->SetTimeScale(scale);
}
uint64_t Time::FrameCount() { auto s = CurrentTimes(); return s ? s->frameCount : 0; }
uint64_t Time::FixedStepCount() { auto s = CurrentTimes(); return s ? s->fixedStepCount : 0; }
float Time::FixedDeltaTime() { auto s = CurrentTimes(); return s ? s->fixedDeltaTime : 0.02f; }

SystemClock::SystemClock() : start_(MonotonicSeconds()) {}
double SystemClock::Now() const { return MonotonicSeconds() - start_; }

}  // namespace engine
