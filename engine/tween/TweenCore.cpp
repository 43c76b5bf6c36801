/*
 * Keeps the clock of a tween and turns elapsed seconds into a loop, a position in it and an eased
 * progress. Advance feeds Render, which waits out the delay, captures start values once, finishes
 * the loops passed since the last call and then has the subclass show the moment through Seek.
 * Callbacks run between these steps and may end the tween, so Render stops as soon as active_ is
 * false. Nothing here sets active_ back to true.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/FrameDemand.h"
#include "engine/Guard.h"
#include "engine/Log.h"

namespace engine {
namespace {
// A frame that passes more loops than this (a tiny looping tween after a long stall) only
// shows the last ones.
constexpr int kMaxLoopsPerRender = 64;
}  // namespace

void TweenCore::Bind(const Object* object) {
    if (object) bound_.push_back(object->Life());
}

bool TweenCore::LivesAlive() const {
    for (const auto& life : bound_)
        if (!life->object || life->object->IsDestroyed()) return false;
    return true;
}

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(std::max(0.0f, duration)) * loops;
}

// Splits the time after the delay into a loop and a position in it. With duration 2 and 3 loops, t
// = 5 gives loop 2 at 1.0, while t = 6 gives loop 2 at 2.0, so the end shows the last loop
// finished and not a fourth one begun.
std::pair<int, double> TweenCore::Locate(double t) const {
    const int lastLoop = loops < 0 ? std::numeric_limits<int>::max() : std::max(loops, 1) - 1;
    if (duration <= 0.0f) return {loops < 0 ? 0 : lastLoop, 0.0};
    const double d = duration;
    const double whole = std::floor(t / d);
    if (whole > lastLoop) return {lastLoop, d};
    const int loop = static_cast<int>(whole);
    return {loop, std::clamp(t - whole * d, 0.0, d)};
}

float TweenCore::Progress(int loop, double pos) const {
    const bool backward = loopType == LoopType::Yoyo && (loop % 2) == 1;
    if (duration <= 0.0f) return backward ? 0.0f : 1.0f;
    const double forward = backward ? duration - pos : pos;
    return EaseValue(EffectiveEase(), static_cast<float>(forward / duration), overshoot);
}

bool TweenCore::Call(const Callback& callback) {
    // A failing callback kills its tween (a sequence dies with its failing child).
    if (callback && active_ && !Guard("Tween callback", TargetObject(), callback)) KillSilently();
    return active_;
}

void TweenCore::Advance(double delta) {
    if (!active_ || !playing_ || completed_) return;
    Render(elapsed_ + delta, true);
}

bool TweenCore::FinishPassedLoops(int toLoop, bool callbacks) {
    // Going from loop 0 to loop 100 shows the ends of loops 36 to 99 and skips the step callbacks
    // of the earlier ones.
    const int first = std::max(loop_, toLoop - kMaxLoopsPerRender);
    for (int k = first; k < toLoop; ++k) {
        Seek(k, duration);
        if (!active_) return false;
        if (callbacks && !Call(onStepComplete)) return false;
    }
    return true;
}

void TweenCore::Render(double elapsed, bool callbacks) {
    if (!active_) return;
    renderCallbacks_ = callbacks;
    const bool forward = elapsed >= elapsed_;
    elapsed_ = std::clamp(elapsed, 0.0, FullDuration());
    // Only an unstarted tween waits here. One that has started and is rewound into its delay goes
    // on with t = 0 and shows its start.
    if (!started_ && elapsed_ < delay) return;
    if (!started_) {
        started_ = true;
        if (!captured_) {
            captured_ = true;
            Capture();
        }
        if (callbacks && !Call(onStart)) return;
    }
    const double t = std::max(0.0, elapsed_ - delay);
    const auto [loop, pos] = Locate(t);
    if (forward && loop > loop_ && !FinishPassedLoops(loop, callbacks)) return;
    loop_ = loop;
    Seek(loop, pos);
    if (!active_) return;
    if (callbacks && !Call(onUpdate)) return;
    const bool done = loops >= 0 && t >= static_cast<double>(std::max(0.0f, duration)) * std::max(loops, 1);
    if (done && !completed_) {
        completed_ = true;
        if (callbacks && (!Call(onStepComplete) || !Call(onComplete))) return;
        if (!parent_ && autoKill) Kill(false);
    } else if (!done) {
        completed_ = false;
    }
}

void TweenCore::Complete() {
    if (!active_ || parent_) return;
    if (loops < 0) {
        // Endless loops end with the loop now running.
        const double t = std::max(0.0, elapsed_ - delay);
        // The count must be finite before FullDuration is used below: with duration 2 and t = 5
        // this gives 3 loops, ending at 6.
        loops = duration > 0.0f ? static_cast<int>(std::floor(t / duration)) + 1 : 1;
    }
    if (completed_) {
        if (autoKill) Kill(false);
        return;
    }
    Render(FullDuration(), true);
}

void TweenCore::Kill(bool complete) {
    if (!active_ || parent_) return;
    if (complete) {
        Complete();
        if (!active_) return;
    }
    // Call skips the callback of an inactive tween, so active_ is cleared only after onKill.
    Call(onKill);
    active_ = false;
}

void TweenCore::KillSilently() { active_ = false; }

void TweenCore::Play() {
    playing_ = true;
    FrameDemand::KeepRunning();
}

void TweenCore::Restart() {
    if (!active_ || parent_) return;
    // This must come before started_ is cleared, or Render would return early inside the delay and
    // leave the old value showing. captured_ stays set, so the same start values are used again.
    if (started_) Render(0.0, false);
    elapsed_ = 0.0;
    loop_ = 0;
    completed_ = false;
    started_ = false;
    Play();
}

void TweenCore::MakeFrom(const FromValue* value) {
    if (!active_) return;
    if (captured_) {
        Log::Warning("A tween was made a from-tween after it started; ignored");
        return;
    }
    if (!SetupFrom(value)) {
        Log::Warning("This tween cannot be made a from-tween with that value; ignored");
        return;
    }
    // Keeps the first Render from calling Capture over the values just set up.
    captured_ = true;
    Seek(0, 0.0);
}

void TweenCore::ReleaseFunctions() {
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    onWaypointChange = nullptr;
}

}  // namespace engine
