/*
 * Plays child tweens and callbacks from one list sorted by start time. The building calls place
 * items and grow duration, while lastStart_ remembers where Join goes. During play, Seek turns
 * loop and position into an eased time line position, and MoveTo walks the items forward or
 * backward from cursor_ to it. A child that becomes inactive while being rendered, or whose bound
 * object is gone, ends the whole sequence.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

// The checks come before any change, so a refused tween keeps its settings. Taking one marks this
// sequence as its parent, which blocks adding it a second time.
bool SequenceCore::Accept(const std::shared_ptr<TweenCore>& tween) {
    if (!tween || tween.get() == this) {
        Log::Warning("A sequence was given no tween (or itself); ignored");
        return false;
    }
    if (tween->parent_ || !tween->IsActive()) {
        Log::Warning("A tween already in a sequence, or killed, cannot be added to a sequence; ignored");
        return false;
    }
    if (tween->IsStarted()) {
        Log::Warning("A tween that already started cannot be added to a sequence; ignored");
        return false;
    }
    // Must happen before the caller asks for FullDuration, or the time line would become endless.
    if (tween->loops < 0) {
        Log::Warning("An endlessly looping tween inside a sequence plays once");
        tween->loops = 1;
    }
    tween->parent_ = this;
    return true;
}

void SequenceCore::Place(Item item) {
    // upper_bound puts an item after those with the same start, so equal times run in the order
    // they were added.
    auto it = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double t, const Item& i) { return t < i.start; });
    items_.insert(it, std::move(item));
}

void SequenceCore::Extend(double end) { duration = std::max(duration, static_cast<float>(end)); }

// Moves lastStart_ too, so a later Join still meets the same item. Shifting items at 0 and 2 by 1
// puts them at 1 and 3 and makes a duration of 3 into 4.
void SequenceCore::Shift(double seconds) {
    for (Item& item : items_) item.start += seconds;
    lastStart_ += seconds;
    duration += static_cast<float>(seconds);
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween); }

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastStart_, tween); }

// Append and Join end up here. Appending 1 s and 2 s tweens and joining a 3 s one gives starts 0,
// 1 and 1 and a duration of 4, so the next Append starts at 4.
bool SequenceCore::Insert(double atTime, const std::shared_ptr<TweenCore>& tween) {
    if (!Accept(tween)) return false;
    atTime = std::max(0.0, atTime);
    lastStart_ = atTime;
    Extend(atTime + tween->FullDuration());
    Place({atTime, tween, nullptr});
    return true;
}

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    if (!Accept(tween)) return false;
    Shift(tween->FullDuration());
    Place({0.0, tween, nullptr});
    lastStart_ = 0.0;
    return true;
}

// Adds no item, just length. lastStart_ stays, so a Join after an interval still runs alongside
// the item before it.
void SequenceCore::AppendInterval(double seconds) { Extend(duration + std::max(0.0, seconds)); }

void SequenceCore::PrependInterval(double seconds) { Shift(std::max(0.0, seconds)); }

void SequenceCore::AppendCallback(Callback callback) { InsertCallback(duration, std::move(callback)); }

void SequenceCore::InsertCallback(double atTime, Callback callback) {
    atTime = std::max(0.0, atTime);
    lastStart_ = atTime;
    Extend(atTime);
    Place({atTime, nullptr, std::move(callback)});
}

void SequenceCore::PrependCallback(Callback callback) {
    lastStart_ = 0.0;
    Place({0.0, nullptr, std::move(callback)});
}

bool SequenceCore::LivesAlive() const {
    if (!TweenCore::LivesAlive()) return false;
    for (const Item& item : items_)
        if (item.tween && !item.tween->LivesAlive()) return false;
    return true;
}

void SequenceCore::ReleaseFunctions() {
    TweenCore::ReleaseFunctions();
    for (Item& item : items_) {
        item.callback = nullptr;
        if (item.tween) item.tween->ReleaseFunctions();
    }
}

// Loop changes are handled before moving: restarted loops rewind first, whereas yoyo loops carry
// on from where the cursor stands and run back.
void SequenceCore::Seek(int loop, double pos) {
    if (!LivesAlive()) {
        KillSilently();
        return;
    }
    const bool backward = loopType == LoopType::Yoyo && (loop % 2) == 1;
    if (loop != shownLoop_) {
        // A new restart loop plays the time line again from the start.
        if (!backward && loopType != LoopType::Yoyo) RewindChildren();
        shownLoop_ = loop;
    }
    const double position = duration > 0.0f ? Progress(loop, pos) * duration : 0.0;
    MoveTo(position, renderCallbacks_);
}

void SequenceCore::MoveTo(double position, bool callbacks) {
    const double from = cursor_;
    if (position >= from) MoveForward(from, position, callbacks);
    else MoveBackward(from, position, callbacks);
    if (IsActive()) cursor_ = position;
}

// Callbacks fire for times after `from` and up to `to`, so one at 2 fires on 1 to 2 and not again
// on 2 to 3. The cursor's initial -1 is what lets a callback at time 0 fire.
void SequenceCore::MoveForward(double from, double to, bool callbacks) {
    // Index loop: callbacks may not add items, but keep it safe against reallocation anyway.
    for (size_t i = 0; i < items_.size() && IsActive(); ++i) {
        const double start = items_[i].start;
        if (start > to) break;
        if (!items_[i].tween) {
            if (callbacks && start > from && !Call(items_[i].callback)) return;
            continue;
        }
        // The copy keeps the child alive while its callbacks run.
        const std::shared_ptr<TweenCore> child = items_[i].tween;
        const double full = child->FullDuration();
        // A child passed in one big step is still rendered at its end: moving to 5 with a 2 s
        // child at 1 gives min(4, 2) = 2.
        const double local = std::min(to - start, full);
        if (child->IsComplete() && child->Elapsed() >= full && local >= full) continue;
        child->Render(local, callbacks);
        if (!child->IsActive()) {
            KillSilently();
            return;
        }
    }
}

// The callback range is the mirror image, from `to` up to but excluding `from`, so stopping
// exactly on a callback and turning back does not fire it twice.
void SequenceCore::MoveBackward(double from, double to, bool callbacks) {
    for (size_t n = items_.size(); n-- > 0 && IsActive();) {
        const double start = items_[n].start;
        if (!items_[n].tween) {
            if (callbacks && start >= to && start < from && !Call(items_[n].callback)) return;
            continue;
        }
        const std::shared_ptr<TweenCore> child = items_[n].tween;
        // A child not yet started has shown nothing, so there is nothing to take back.
        if (!child->IsStarted()) continue;
        child->Render(std::clamp(to - start, 0.0, child->FullDuration()), false);
        if (!child->IsActive()) {
            KillSilently();
            return;
        }
    }
}

// Going last to first means that, where children share a value, the earliest one restores it last.
// The cursor returns to -1 so that callbacks at time 0 run again.
void SequenceCore::RewindChildren() {
    MoveBackward(cursor_, 0.0, false);
    cursor_ = -1.0;
}

}  // namespace engine
