#pragma once
// A time line of tweens, intervals and callbacks. Children start at their insertion times and
// read their start values when the time line reaches them, so steps appended one after another
// on the same value follow on from each other. Callbacks run when the time line passes their
// time (either way: a yoyo sequence runs them again on the way back). A sequence eases its whole
// time line (Linear unless set). It dies without callbacks as soon as any bound object, its own
// or any child's, is destroyed.
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    // Each returns false (and logs) when the tween cannot be taken (null, itself, already nested,
    // already started).
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Insert(double atTime, const std::shared_ptr<TweenCore>& tween);
    bool Prepend(const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(Callback callback);
    void InsertCallback(double atTime, Callback callback);
    void PrependCallback(Callback callback);

    bool LivesAlive() const override;
    void ReleaseFunctions() override;
    size_t ChildCount() const { return items_.size(); }

protected:
    void Capture() override {}
    void Seek(int loop, double pos) override;
    Ease EffectiveEase() const override { return ease == Ease::Unset ? Ease::Linear : ease; }

private:
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        Callback callback;
    };

    bool Accept(const std::shared_ptr<TweenCore>& tween);
    void Place(Item item);          // keeps items ordered by start time, stable
    void Shift(double seconds);     // moves every item later (prepend)
    void Extend(double end);        // grows the time line to `end`
    void MoveTo(double position, bool callbacks);
    void MoveForward(double from, double to, bool callbacks);
    void MoveBackward(double from, double to, bool callbacks);
    void RewindChildren();

    std::vector<Item> items_;
    double lastStart_ = 0.0;  // where Join places
    double cursor_ = -1.0;    // time line position shown; -1 before the start
    int shownLoop_ = 0;
};

}  // namespace engine
