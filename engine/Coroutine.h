#pragma once
// Timed sequences as C++20 coroutines. A function returning `Coroutine` may co_await:
//   WaitForSeconds{s}          scaled seconds (stops while the time scale is 0)
//   WaitForSecondsRealtime{s}  unscaled seconds
//   NextFrame{}                the next frame's coroutine step
//   WaitForEndOfFrame{}        the end of this frame, after animation
//   WaitForFixedUpdate{}       the next fixed step
//   WaitUntil{predicate}       the first coroutine step at which predicate() is true
//   another Coroutine          runs it to completion, then continues
// Coroutines are started through a Component (StartCoroutine) and owned by it: they stop when
// the component is destroyed or its object deactivated, and their frames are freed then.
// A coroutine runs synchronously up to its first wait when it is started.
//
// Member-function coroutines are safe (the frame keeps `this`). A lambda coroutine must be
// started through StartCoroutine(callable), which keeps the callable (and its captures) alive
// for as long as the coroutine runs.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct WaitForSeconds { float seconds; };
struct WaitForSecondsRealtime { float seconds; };
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil { std::function<bool()> predicate; };

namespace detail {
struct WaitNone {};
struct WaitScaled { double until; };
struct WaitRealtime { double until; };
struct WaitFrame { uint64_t afterFrame; };
struct WaitEnd {};
struct WaitFixed { uint64_t afterFixedStep; };
struct WaitPredicate { std::function<bool()> predicate; };
using Wait = std::variant<WaitNone, WaitScaled, WaitRealtime, WaitFrame, WaitEnd, WaitFixed, WaitPredicate>;
}  // namespace detail

class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::Wait wait;
        Handle child;  // a nested coroutine being awaited (owned)
        std::exception_ptr error;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(WaitForFixedUpdate);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(Coroutine&& nested);
    };

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Coroutine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Names one started coroutine; stays valid (and harmless) after the coroutine ends.
struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

}  // namespace engine
