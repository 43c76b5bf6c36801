#pragma once
// Plays a node's clip animation forwards from its start, or backwards from its end.
namespace engine {
class Animation;
}

namespace lobby::WelcomeUI {

class AnimationExtent {
public:
    // Nothing when the animation or its default clip is missing.
    static void OrderPlay(engine::Animation* animation);
    static void ReserverPlay(engine::Animation* animation);
};

}  // namespace lobby::WelcomeUI
