#pragma once
// Base of the components the animation system advances at the Animation frame stage (after
// the tweens): animators, clip players, armatures and particle emitters. Animate runs once per
// frame while the component is active and enabled, with the frame's scaled delta (or the
// unscaled one when `unscaledTime` is set).
#include "engine/Component.h"

namespace engine {

class Animated : public Component {
public:
    bool UnscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

protected:
    Animated();
    friend class AnimationSystem;
    virtual void Animate(float deltaTime) = 0;
    // True while there is something to advance (a clip playing, particles alive): the system
    // then marks the frame dirty and keeps frames running.
    virtual bool IsAnimating() const = 0;

private:
    bool unscaledTime_ = false;
};

}  // namespace engine
