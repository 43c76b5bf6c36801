#pragma once
// A state animator stand-in: named states, each a clip (AnimationClip) with a length, looping
// or not, events and tracks. When it becomes enabled it plays its default state from the start
// (or the state last asked for while it was off). Layout properties:
//   {"type": "Animator", "states": [clip, ...], "defaultState": "Open", "speed": 1,
//    "unscaledTime": false}
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animated.h"
#include "engine/anim/ClipPlayhead.h"

namespace engine {

class Animator : public Animated {
public:
    void ApplyProperties(const nlohmann::json& properties) override;

    void AddState(std::shared_ptr<const AnimationClip> state);
    bool HasState(const std::string& name) const;
    const AnimationClip* State(const std::string& name) const;
    std::vector<std::string> StateNames() const;

    // Plays `name` from `normalizedTime` (0 start, 1 end). An unknown state is logged and
    // changes nothing; returns whether it plays.
    bool Play(const std::string& name, float normalizedTime = 0.0f);
    // Playback speed of every state (negative plays backwards); 1 by default.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    const std::string& CurrentStateName() const;
    // Position in the current state as a fraction of its length; loops add whole numbers.
    float NormalizedTime() const;
    // True when the current state does not loop and has reached its end.
    bool IsFinished() const;
    bool IsPlaying() const { return playhead_.Playing(); }

protected:
    void OnEnable() override;
    void Animate(float deltaTime) override;
    bool IsAnimating() const override { return playhead_.Playing(); }

private:
    std::vector<std::shared_ptr<const AnimationClip>> states_;
    std::string defaultState_;
    bool pending_ = false;  // Play was called while disabled
    float speed_ = 1.0f;
    ClipPlayhead playhead_;
};

}  // namespace engine
