/*
 * Gathers requests for coming frames into static flags and one earliest wake-up time, which
 * TakeNeeds hands over and clears. Relative waits become readings of the engine's clock and end in
 * WakeAt. Only the atomic thread flag and the mutex-guarded waker are built for use from other
 * threads.
 */
#include "engine/FrameDemand.h"

#include <algorithm>
#include <mutex>

#include "engine/Engine.h"

namespace engine {
namespace {
std::mutex& WakerMutex() {
    static std::mutex mutex;
    return mutex;
}
std::function<void()>& Waker() {
    static std::function<void()> waker;
    return waker;
}
}  // namespace

std::atomic<bool> FrameDemand::wokenFromThread_{false};

void FrameDemand::WakeAfter(double scaledSeconds) {
    const Engine* engine = Engine::TryCurrent();
    const float scale = engine ? engine->Times().timeScale : 1.0f;
    if (!(scale > 0.0f)) return;  // scaled time stands still: nothing comes due
    // A wait of 3 at scale 0.5 takes 6 real seconds.
    WakeAfterRealtime(scaledSeconds / scale);
}

void FrameDemand::WakeAfterRealtime(double realSeconds) {
    if (!(realSeconds > 0.0)) {
        running_ = true;
        return;
    }
    const Engine* engine = Engine::TryCurrent();
    WakeAt((engine ? engine->FrameRealtime() : 0.0) + realSeconds);
}

void FrameDemand::WakeAt(double realtime) {
    if (realtime != realtime) {
        running_ = true;
        return;
    }
    wakeAt_ = std::min(wakeAt_, realtime);
}

void FrameDemand::WakeFromAnyThread() {
    // Set before the waker runs, so that the loop it wakes finds the request.
    wokenFromThread_.store(true);
    std::lock_guard lock(WakerMutex());
    if (Waker()) Waker()();
}

FrameDemand::Needs FrameDemand::TakeNeeds() {
    Needs needs;
    // The exchange is skipped when running_ or changed_ is set; the thread flag then stays up for
    // a later take.
    needs.runNext = running_ || changed_ || wokenFromThread_.exchange(false);
    needs.wakeAt = wakeAt_;
    running_ = false;
    changed_ = false;
    wakeAt_ = kNever;
    return needs;
}

void FrameDemand::SetWaker(std::function<void()> waker) {
    std::lock_guard lock(WakerMutex());
    Waker() = std::move(waker);
}

void FrameDemand::Reset() {
    unpainted_ = true;
    changed_ = true;
    running_ = true;
    wakeAt_ = kNever;
    wokenFromThread_.store(false);
}

}  // namespace engine
