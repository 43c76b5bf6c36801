#pragma once
// A clip player stand-in: a set of clips, one of them the default, with a speed and a time per
// clip (a negative speed plays backwards: set the time to the length and play to run a clip
// back to its start). A clip that does not loop stops at its end (at its start when running
// backwards) and its time returns to 0. Layout properties:
//   {"type": "Animation", "clips": [clip, ...], "clip": "default clip name",
//    "playAutomatically": true, "unscaledTime": false}
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animated.h"
#include "engine/anim/ClipPlayhead.h"

namespace engine {

class Animation : public Animated {
public:
    void ApplyProperties(const nlohmann::json& properties) override;

    void AddClip(std::shared_ptr<const AnimationClip> clip);
    bool HasClip(const std::string& name) const;
    // The default clip's name (the first clip unless set), or empty.
    const std::string& DefaultClipName() const { return defaultClip_; }
    void SetDefaultClip(const std::string& name) { defaultClip_ = name; }

    // Plays the default clip / a named clip from its current time; false when there is none.
    bool Play();
    bool Play(const std::string& name);
    // Stops playing; every clip's time returns to 0.
    void Stop();
    // Every clip's time returns to 0 (the playing clip keeps playing from there).
    void Rewind();
    bool IsPlaying() const { return playhead_.Playing(); }
    bool IsPlaying(const std::string& name) const;

    // Per-clip speed, time and length; unknown names read 0 and are ignored when set.
    float Speed(const std::string& name) const;
    void SetSpeed(const std::string& name, float speed);
    float Time(const std::string& name) const;
    void SetTime(const std::string& name, float time);
    float Length(const std::string& name) const;

protected:
    void OnEnable() override;
    void Animate(float deltaTime) override;
    bool IsAnimating() const override { return playhead_.Playing(); }

private:
    struct ClipState {
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
        float time = 0.0f;
    };
    ClipState* Find(const std::string& name);
    const ClipState* Find(const std::string& name) const;

    std::vector<ClipState> clips_;
    std::string defaultClip_;
    int current_ = -1;
    bool playAutomatically_ = true;
    ClipPlayhead playhead_;
};

}  // namespace engine
