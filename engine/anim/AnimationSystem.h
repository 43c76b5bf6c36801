#pragma once
// Advances every live Animated component of the running engine at the Animation stage, in the
// order they were made. Holds weak handles only: destroyed components simply drop out.
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace engine {

class Animated;

class AnimationSystem {
public:
    static constexpr FrameStage kStage = FrameStage::Animation;
    static AnimationSystem* Get();

    void Add(Animated* component);
    void RunStage();
    size_t Count() const { return players_.size(); }

private:
    std::vector<Ref<Animated>> players_;
};

}  // namespace engine
