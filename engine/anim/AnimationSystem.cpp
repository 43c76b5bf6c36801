/*
 * Runs the registered players once per stage, choosing the scaled or unscaled delta for each.
 * Players that are inactive or disabled stay listed but are not advanced, and one that still has
 * something to play afterwards requests further frames.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/FrameDemand.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/PerEngine.h"
#include "engine/Time.h"
#include "engine/anim/Animated.h"

namespace engine {

AnimationSystem* AnimationSystem::Get() { return PerEngine<AnimationSystem>::Get(); }

// Called from the Animated constructor, before the derived part exists, so no virtual method may
// be called on the component here.
void AnimationSystem::Add(Animated* component) { players_.emplace_back(component); }

void AnimationSystem::RunStage() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    bool anyDead = false;
    bool animating = false;
    // By index: an animation event may create new players (they start next frame).
    const size_t count = players_.size();
    for (size_t i = 0; i < count; ++i) {
        Animated* player = players_[i].Get();
        if (!player) {
            anyDead = true;
            continue;
        }
        if (!player->gameObject() || !player->IsActiveAndEnabled()) continue;
        Guard("Animation", player, [&] { player->Animate(player->UnscaledTime() ? unscaled : scaled); });
        // The handle is read again because Animate may have destroyed the player.
        if (Animated* live = players_[i].Get(); live && live->IsAnimating()) animating = true;
    }
    if (animating) {
        FrameDemand::MarkDirty();
        FrameDemand::KeepRunning();
    }
    // Erasing waits until the loop is over so that the indexes stay put.
    if (anyDead) std::erase_if(players_, [](const Ref<Animated>& r) { return !r; });
}

}  // namespace engine
