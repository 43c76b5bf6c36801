/*
 * Registers the component with the current animation system, if there is one, during construction.
 */
#include "engine/anim/Animated.h"

#include "engine/anim/AnimationSystem.h"

namespace engine {

Animated::Animated() {
    if (AnimationSystem* system = AnimationSystem::Get()) system->Add(this);
}

}  // namespace engine
