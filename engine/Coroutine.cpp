/*
 * Turns each co_await into a wait record in the coroutine's promise and suspends; deadlines and
 * counters are taken from Time at that moment, for the engine to compare against later.
 */
#include "engine/Coroutine.h"

#include "engine/Time.h"

namespace engine {

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (handle_) handle_.destroy();
}

using P = Coroutine::promise_type;

std::suspend_always P::await_transform(WaitForSeconds w) {
    wait = detail::WaitScaled{Time::TimeSinceStart() + w.seconds};
    return {};
}
std::suspend_always P::await_transform(WaitForSecondsRealtime w) {
    // Measured on the same unscaled frame time the engine compares against.
    wait = detail::WaitRealtime{Time::UnscaledTime() + w.seconds};
    return {};
}
std::suspend_always P::await_transform(NextFrame) {
    // Awaited in frame 10, this ends once the count is above 10, so not before frame 11.
    wait = detail::WaitFrame{Time::FrameCount()};
    return {};
}
std::suspend_always P::await_transform(WaitForEndOfFrame) {
    wait = detail::WaitEnd{};
    return {};
}
std::suspend_always P::await_transform(WaitForFixedUpdate) {
    wait = detail::WaitFixed{Time::FixedStepCount()};
    return {};
}
std::suspend_always P::await_transform(WaitUntil w) {
    wait = detail::WaitPredicate{std::move(w.predicate)};
    return {};
}
std::suspend_always P::await_transform(Coroutine&& nested) {
    // The nested frame now belongs to this promise; WaitNone together with a child tells the
    // engine to run that child at once.
    child = nested.Release();
    wait = detail::WaitNone{};
    return {};
}

}  // namespace engine
