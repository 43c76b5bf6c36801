#pragma once
// The timing of one tween or sequence: delay, duration, loops, ease, callbacks, pausing and the
// objects whose life bounds it. Subclasses say how to read their start values (Capture) and how
// to show a moment of one loop (Seek). Shared by the tween handles (Tween, Sequence) and the
// tween manager, which owns every top-level tween until it is killed.
//
// Time model: Render(elapsed) shows the tween `elapsed` seconds after its creation (delay
// included); a top-level tween advances by the frame's scaled or unscaled delta. A tween inside
// a sequence is rendered by the sequence on the sequence's own time line.
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop plays from the start
    Yoyo,         // every other loop plays backwards
    Incremental,  // every loop continues from where the last one ended (value tweens)
};

class SequenceCore;

class TweenCore {
public:
    using Callback = std::function<void()>;
    using FromValue = std::variant<float, Vector2, Color>;

    virtual ~TweenCore() = default;

    // Configuration.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    float overshoot = kDefaultOvershoot;
    bool unscaled = false;   // advances with unscaled time (ignores the time scale)
    bool autoKill = true;    // killed when complete (top-level tweens only)
    bool relative = false;   // the end value is an offset from the start value
    bool snapping = false;   // values are rounded to whole units

    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::function<void(int)> onWaypointChange;

    // Binds the tween to an object's life: once it is destroyed the tween dies without
    // running any more callbacks. The first bound object is the tween's target (kill by target).
    void Bind(const Object* object);
    const LifeToken* Target() const { return bound_.empty() ? nullptr : bound_.front().get(); }
    // The target while it lives, else null.
    const Object* TargetObject() const { return Target() ? Target()->object : nullptr; }
    // True while every bound object (and, for sequences, every child's) is alive.
    virtual bool LivesAlive() const;

    // State.
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_ && !completed_; }
    bool IsComplete() const { return completed_; }
    bool IsStarted() const { return started_; }
    bool IsNested() const { return parent_ != nullptr; }
    double Elapsed() const { return elapsed_; }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;

    // Control.
    void Advance(double delta);                  // top-level per-frame step
    void Render(double elapsed, bool callbacks); // shows the moment `elapsed` after creation
    void Complete();                             // jumps to the end, with callbacks
    void Kill(bool complete);                    // stops for good (onKill runs)
    void KillSilently();                         // stops for good, no callbacks at all
    void Pause() { playing_ = false; }
    void Play();
    void Restart();
    // Turns the tween into a from-tween now (start values read and shown at once).
    void MakeFrom(const FromValue* value);
    // Drops every callback and captured accessor (breaks cycles through captured handles).
    virtual void ReleaseFunctions();

    // The frame in which it was made inside a frame: that frame does not advance it.
    uint64_t creationFrame = UINT64_MAX;

protected:
    friend class SequenceCore;

    // First start: read the start values (a from-tween has already done so).
    virtual void Capture() = 0;
    // Shows position `pos` (0 .. duration) of loop `loop`.
    virtual void Seek(int loop, double pos) = 0;
    // For from-tweens: take `value` as the start (or the end value when null), the current
    // value as the end. Returns false when the value's type does not fit.
    virtual bool SetupFrom(const FromValue* value) { (void)value; return false; }
    virtual Ease EffectiveEase() const { return ease == Ease::Unset ? kDefaultEase : ease; }
    // Eased progress of position `pos` of `loop` (yoyo loops mirrored).
    float Progress(int loop, double pos) const;
    bool Call(const Callback& callback);  // false when the tween died during the call
    bool captured_ = false;
    bool renderCallbacks_ = true;  // whether the Render now running runs callbacks

private:
    std::pair<int, double> Locate(double t) const;
    bool FinishPassedLoops(int toLoop, bool callbacks);

    std::vector<std::shared_ptr<LifeToken>> bound_;
    SequenceCore* parent_ = nullptr;
    double elapsed_ = 0.0;
    int loop_ = 0;
    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool completed_ = false;
};

}  // namespace engine
