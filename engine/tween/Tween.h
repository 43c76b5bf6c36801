#pragma once
// Handles to running tweens. A handle is a cheap copyable reference: it stays valid after the
// tween ends (IsActive() turns false) and every call on an ended or empty handle does nothing.
// Settings chain: Tweens::Scale(rect, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete(done).
// Callbacks run on the main thread during the tween stage of the frame; a tween whose bound
// object is destroyed dies without running any of them. Callbacks are dropped when the tween
// has been killed, so a callback may capture its own handle.
#include <functional>
#include <memory>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore;

template <typename Self>
class TweenControls {
public:
    using Callback = TweenCore::Callback;

    // Ease of the tween (of the whole time line for a sequence); `overshoot` is Back's.
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        if (core_) { core_->ease = ease; core_->overshoot = overshoot; }
        return Me();
    }
    Self& SetDelay(float seconds) { if (core_) core_->delay = seconds < 0 ? 0 : seconds; return Me(); }
    // loops: how many times it plays (-1: forever; 0 counts as 1).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (core_) { core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops); core_->loopType = type; }
        return Me();
    }
    // Unscaled time: the tween runs while the game's time scale is 0.
    Self& SetUnscaled(bool unscaled = true) { if (core_) core_->unscaled = unscaled; return Me(); }
    Self& SetRelative(bool relative = true) { if (core_) core_->relative = relative; return Me(); }
    Self& SetSnapping(bool snapping = true) { if (core_) core_->snapping = snapping; return Me(); }
    // Without auto-kill a completed tween stays alive (it can be restarted) until killed.
    Self& SetAutoKill(bool autoKill) { if (core_) core_->autoKill = autoKill; return Me(); }
    // Binds the tween to one more object's life (destroyed: the tween dies silently).
    Self& SetLink(const Object* owner) { if (core_) core_->Bind(owner); return Me(); }

    // From-tweens: From() swaps, starting at the end value and going to the current value;
    // From(v) starts at v and goes to the end value. The start is shown at once.
    Self& From() { if (core_) core_->MakeFrom(nullptr); return Me(); }
    Self& From(float value) { return FromVariant(value); }
    Self& From(Vector2 value) { return FromVariant(value); }
    Self& From(Color value) { return FromVariant(value); }

    Self& OnStart(Callback f) { if (core_) core_->onStart = std::move(f); return Me(); }
    Self& OnUpdate(Callback f) { if (core_) core_->onUpdate = std::move(f); return Me(); }
    Self& OnStepComplete(Callback f) { if (core_) core_->onStepComplete = std::move(f); return Me(); }
    Self& OnComplete(Callback f) { if (core_) core_->onComplete = std::move(f); return Me(); }
    Self& OnKill(Callback f) { if (core_) core_->onKill = std::move(f); return Me(); }
    // Path tweens: the index of the waypoint reached (0 at the start).
    Self& OnWaypointChange(std::function<void(int)> f) { if (core_) core_->onWaypointChange = std::move(f); return Me(); }

    Self& Pause() { if (core_) core_->Pause(); return Me(); }
    Self& Play() { if (core_) core_->Play(); return Me(); }
    // Back to the start (values shown at once), delay included, playing.
    Self& Restart() { if (core_) core_->Restart(); return Me(); }
    // Jumps to the end: onComplete runs, then the tween is killed unless auto-kill is off.
    void Complete() { if (core_) core_->Complete(); }
    // Stops for good where it is; with `complete` it first jumps to the end (callbacks run).
    void Kill(bool complete = false) { if (core_) core_->Kill(complete); }

    bool IsValid() const { return core_ != nullptr; }
    bool IsActive() const { return core_ && core_->IsActive(); }
    bool IsPlaying() const { return core_ && core_->IsPlaying(); }
    bool IsComplete() const { return core_ && core_->IsComplete(); }
    // One loop's length, or with `includeLoops` delay plus all loops (infinite: forever).
    double Duration(bool includeLoops = true) const {
        if (!core_) return 0.0;
        return includeLoops ? core_->FullDuration() : core_->duration;
    }
    double Elapsed() const { return core_ ? core_->Elapsed() : 0.0; }
    const std::shared_ptr<TweenCore>& Core() const { return core_; }

protected:
    TweenControls() = default;
    explicit TweenControls(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
    Self& Me() { return static_cast<Self&>(*this); }
    Self& FromVariant(TweenCore::FromValue value) {
        if (core_) core_->MakeFrom(&value);
        return Me();
    }
    std::shared_ptr<TweenCore> core_;
};

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : TweenControls(std::move(core)) {}
};

class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core);

    // Adds at the end of the time line.
    Sequence& Append(const Tween& tween);
    Sequence& Append(const Sequence& sequence);
    // Adds at the start time of the item added last (runs alongside it).
    Sequence& Join(const Tween& tween);
    Sequence& Join(const Sequence& sequence);
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& Insert(float atTime, const Sequence& sequence);
    // Adds at the start, moving everything else later by the tween's length.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atTime, Callback callback);
    Sequence& PrependCallback(Callback callback);

    operator Tween() const { return Tween(core_); }

private:
    SequenceCore* Seq() const;
};

}  // namespace engine
