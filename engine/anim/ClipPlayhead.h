#pragma once
// The play position in one clip, shared by Animator, Animation and ArmatureComponent. Moving it
// runs the events it passes (in time order, on the animated object, through SendMessage) and
// samples the clip's tracks. It plays `plays` times (0: until stopped), forwards for a positive
// delta and backwards for a negative one.
#include <memory>

#include "engine/anim/AnimationClip.h"

namespace engine {

class GameObject;
class Object;

class ClipPlayhead {
public:
    struct Step {
        int loopsDone = 0;      // plays that ended during this step
        bool finished = false;  // the last play ended: the playhead stopped
    };

    // Starts `clip` at `time` (clamped to the clip).
    void Start(std::shared_ptr<const AnimationClip> clip, float time, int plays);
    // Moves by `delta` seconds of clip time. `player` is the component playing: when an event
    // destroys it or stops the playhead, the step ends there.
    Step Advance(float delta, GameObject& owner, const Object& player);
    void Stop() { playing_ = false; }

    bool Playing() const { return playing_; }
    const std::shared_ptr<const AnimationClip>& Clip() const { return clip_; }
    float Time() const { return time_; }
    void SetTime(float time);
    float Length() const { return clip_ ? clip_->length : 0.0f; }
    int PlaysDone() const { return playsDone_; }

private:
    bool FireEvents(float from, float to, bool includeFrom, GameObject& owner, const Object& player);
    bool EndPlay(Step& step);

    std::shared_ptr<const AnimationClip> clip_;
    float time_ = 0.0f;
    int plays_ = 1;
    int playsDone_ = 0;
    bool playing_ = false;
    bool fresh_ = false;
    unsigned generation_ = 0;  // grows with every Start (an event may start another clip)  // at the start of a play: events at the start time still to run
};

}  // namespace engine
