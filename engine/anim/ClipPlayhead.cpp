/*
 * Moves a time position through one clip, running the events it crosses and then posing the owner
 * from the clip's tracks. Advance splits a delta at the clip's ends: FireEvents covers each
 * stretch, and EndPlay counts the finished play and says whether to go on. Events may stop,
 * restart or destroy the player, so each one is followed by a check that the step may continue.
 */
#include "engine/anim/ClipPlayhead.h"

#include <algorithm>

#include "engine/FrameDemand.h"
#include "engine/GameObject.h"

namespace engine {
namespace {
constexpr int kMaxLoopsPerStep = 100;
}

void ClipPlayhead::Start(std::shared_ptr<const AnimationClip> clip, float time, int plays) {
    clip_ = std::move(clip);
    // Lets a FireEvents still on the stack notice that its event started another clip.
    ++generation_;
    plays_ = std::max(0, plays);
    playsDone_ = 0;
    playing_ = clip_ != nullptr;
    fresh_ = true;
    // Needs clip_ already set, because the clamp uses its length.
    SetTime(time);
    if (playing_) FrameDemand::KeepRunning();  // the Animation stage of the next frame shows it
}

void ClipPlayhead::SetTime(float time) {
    time_ = std::clamp(time, 0.0f, Length());
    fresh_ = true;
}

// The start is left out unless includeFrom, and the end is included, so an event on a step
// boundary runs once: from 0.2 to 0.5, one at 0.2 already ran in the step before. The early breaks
// rely on events being sorted by time.
bool ClipPlayhead::FireEvents(float from, float to, bool includeFrom, GameObject& owner, const Object& player) {
    const std::shared_ptr<const AnimationClip> clip = clip_;  // kept alive if an event swaps clips
    const auto& events = clip->events;
    const unsigned generation = generation_;
    auto alive = [&] { return IsAlive(&player) && IsAlive(&owner) && playing_ && generation == generation_; };
    if (from <= to) {
        for (const AnimationEvent& e : events) {
            if (e.time > to) break;
            if (e.time > from || (includeFrom && e.time == from)) {
                owner.SendMessage(e.function, e.argument);
                if (!alive()) return false;
            }
        }
    } else {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->time < to) break;
            if (it->time < from || (includeFrom && it->time == from)) {
                owner.SendMessage(it->function, it->argument);
                if (!alive()) return false;
            }
        }
    }
    return true;
}

bool ClipPlayhead::EndPlay(Step& step) {
    ++playsDone_;
    ++step.loopsDone;
    if (plays_ != 0 && playsDone_ >= plays_) {
        playing_ = false;
        step.finished = true;
        return false;
    }
    // Bounds the work when a large delta meets a very short looping clip.
    return step.loopsDone < kMaxLoopsPerStep;
}

ClipPlayhead::Step ClipPlayhead::Advance(float delta, GameObject& owner, const Object& player) {
    Step step;
    if (!playing_ || !clip_) return step;
    const float length = clip_->length;
    const bool forward = delta >= 0.0f;
    float remaining = std::abs(delta);
    // With length 1, time 0.8 and delta 0.5, the first pass ends a play after 0.2, and the second
    // goes from 0 to 0.3.
    for (;;) {
        const float end = forward ? length : 0.0f;
        const float toEnd = std::abs(end - time_);
        if (remaining < toEnd || (remaining == 0.0f && toEnd > 0.0f)) {
            const float to = forward ? time_ + remaining : time_ - remaining;
            // On false, time_ is not written, so a position set by an event's Start survives.
            if (!FireEvents(time_, to, fresh_, owner, player)) return step;
            fresh_ = false;
            time_ = to;
            break;
        }
        if (!FireEvents(time_, end, fresh_, owner, player)) return step;
        remaining -= toEnd;
        time_ = end;
        fresh_ = false;
        if (!EndPlay(step)) break;
        time_ = forward ? 0.0f : length;
        fresh_ = true;
        if (length <= 0.0f) break;  // an empty looping clip ends one play per step
    }
    if (IsAlive(&owner) && IsAlive(&player)) clip_->Sample(owner, time_);
    return step;
}

}  // namespace engine
