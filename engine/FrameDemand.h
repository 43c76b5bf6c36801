#pragma once
// What the frames to come need, gathered while frames run, so that a window's loop can rest when
// nothing moves:
//  - MarkDirty: something shown changed (a transform, activation, a graphic's look, a text, an
//    input over a widget, a running tween, animation or particle system). A window paints and
//    presents only dirty frames; the frame after a dirty one runs too, so that whatever reacts a
//    frame later (selectable states, starts, layout) does.
//  - KeepRunning: something moves or polls every frame (a tween, an animation, particles, a fade,
//    a component that needs every frame, a coroutine waiting for a frame or a condition): the next
//    frame runs at the normal pace.
//  - WakeAfter / WakeAt: a timer or a timed wait needs a frame at that time (a scheduled call, a
//    coroutine's seconds, a countdown's next second).
// When a frame ends with nothing running the window's loop (engine/FramePacer.h) waits for the
// earliest wake-up or the next event. Headless runs step their virtual clock frame by frame and
// read none of it. Everything but WakeFromAnyThread belongs to the main thread.
#include <atomic>
#include <functional>
#include <limits>
#include <utility>

namespace engine {

class FrameDemand {
public:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    // Something shown changed: the frame is painted and the next one runs.
    static void MarkDirty() {
        unpainted_ = true;
        changed_ = true;
    }
    // Sets `field` to `value`, marking the frame dirty when that changes it (setters of what is shown).
    template <typename T, typename V>
    static void Set(T& field, V&& value) {
        if (field == value) return;
        field = std::forward<V>(value);
        MarkDirty();
    }
    // Something moves or polls every frame: the next frame runs at the normal pace.
    static void KeepRunning() { running_ = true; }
    // A frame is needed once `scaledSeconds` of game time have passed since this frame (never
    // while the time scale is 0). Not a number or a negative wait asks for the next frame.
    static void WakeAfter(double scaledSeconds);
    // A frame is needed once `realSeconds` of real time have passed since this frame.
    static void WakeAfterRealtime(double realSeconds);
    // A frame is needed when the running engine's clock (Engine::RealtimeNow) reads `realtime`.
    static void WakeAt(double realtime);
    // From any thread: work for the main thread is waiting; a resting loop wakes at once.
    static void WakeFromAnyThread();

    // What the frames so far ask of the next one; taking it starts a new gathering.
    struct Needs {
        bool runNext = true;      // run the next frame at the normal pace
        double wakeAt = kNever;   // else: the engine clock's time of the next frame needed
    };
    static Needs TakeNeeds();
    // Whether the next frame is already asked for at the normal pace (the rest need not be asked).
    static bool NextFrameAsked() { return running_ || changed_; }
    // The earliest wake-up asked for since the last TakeNeeds.
    static double PendingWake() { return wakeAt_; }
    // Whether another thread asked for a frame since the last TakeNeeds.
    static bool WokenFromThread() { return wokenFromThread_.load(); }
    // Whether anything shown changed since the last paint; PaintTaken() starts anew.
    static bool Unpainted() { return unpainted_; }
    static void PaintTaken() { unpainted_ = false; }
    // The window's way to wake its resting loop from another thread (null: none).
    static void SetWaker(std::function<void()> waker);
    // Back to a fresh start (a new engine): one dirty frame that runs.
    static void Reset();

private:
    static inline bool unpainted_ = true;
    static inline bool changed_ = true;
    static inline bool running_ = true;
    static inline double wakeAt_ = kNever;
    static std::atomic<bool> wokenFromThread_;
};

}  // namespace engine
