#pragma once
// A skeletal armature stand-in: named animations, each with a duration (one play at time scale
// 1), its own play count, and optional events and tracks (AnimationClip). It draws nothing of
// its own; the node's other components (an Image) show it, and tracks may move its parts.
// Layout properties:
//   {"type": "ArmatureComponent",
//    "animations": [{"name": "newAnimation", "duration": 1.2, "playTimes": 1,
//                    "events": [...], "tracks": [...]}],
//    "animation": "idle",   (played whenever the component becomes enabled; optional)
//    "timeScale": 1, "unscaledTime": false}
#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/anim/Animated.h"
#include "engine/anim/ClipPlayhead.h"

namespace engine {

class ArmatureComponent : public Animated {
public:
    // Called with the animation's name.
    MulticastDelegate<void(const std::string&)> onLoopComplete;  // after every play
    MulticastDelegate<void(const std::string&)> onComplete;      // after the last play

    void ApplyProperties(const nlohmann::json& properties) override;

    // playTimes: the animation's own count of plays (0: loops until stopped).
    void AddAnimation(std::shared_ptr<const AnimationClip> animation, int playTimes = 1);
    bool HasAnimation(const std::string& name) const;
    std::vector<std::string> AnimationNames() const;
    // Seconds of one play at time scale 1; 0 for an unknown name.
    float Duration(const std::string& name) const;

    // Plays `name` from its start `playTimes` times (0: loops until stopped; negative: the
    // animation's own count). An empty name replays the last animation (or the default one).
    // An unknown name is logged and changes nothing; returns whether it plays.
    bool Play(const std::string& name = {}, int playTimes = -1);
    // Stops where it is; the pose stays.
    void Stop();
    bool IsPlaying() const { return playhead_.Playing(); }
    // The last play of the last animation ended.
    bool IsCompleted() const { return completed_; }
    const std::string& LastAnimationName() const { return lastAnimation_; }
    // Plays done of the current animation.
    int PlaysDone() const { return playhead_.PlaysDone(); }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

protected:
    void OnEnable() override;
    void Animate(float deltaTime) override;
    bool IsAnimating() const override { return playhead_.Playing(); }

private:
    struct Entry {
        std::shared_ptr<const AnimationClip> clip;
        int playTimes = 1;
    };
    const Entry* Find(const std::string& name) const;

    std::vector<Entry> animations_;
    std::string defaultAnimation_;
    std::string lastAnimation_;
    float timeScale_ = 1.0f;
    bool completed_ = false;
    ClipPlayhead playhead_;
};

}  // namespace engine
