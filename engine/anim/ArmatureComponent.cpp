/*
 * Plays named animations, each with its own play count, and reports loops and completion through
 * callbacks. Play resolves the name and starts the playhead; Animate advances it and then invokes
 * the callbacks. Clip events and listeners may start another animation or destroy the component,
 * so Animate checks the state again between those steps.
 */
#include "engine/anim/ArmatureComponent.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/ListProperty.h"
#include "engine/ui/PropertyReader.h"

namespace engine {

void ArmatureComponent::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader reader(properties, *this);
    for (const auto& a : ListProperty(properties, "animations", reader)) {
        auto clip = AnimationClip::FromJson(a, *this, "duration");
        if (!clip) continue;
        const int plays = PropertyReader(a, *this).Int("playTimes", 1);
        // A negative count means "use the animation's own" in Play, so it must not be stored as
        // that own count.
        AddAnimation(std::move(clip), plays < 0 ? 1 : plays);
    }
    defaultAnimation_ = reader.String("animation", {});
    // An unknown name is kept after the warning; OnEnable checks that it exists before playing it.
    if (!defaultAnimation_.empty() && !HasAnimation(defaultAnimation_))
        reader.Warn("animation", "names no animation of this armature");
    timeScale_ = reader.Float("timeScale", 1.0f);
    SetUnscaledTime(reader.Bool("unscaledTime", false));
    if (IsActiveAndEnabled()) OnEnable();  // made from code and already enabled
}

void ArmatureComponent::AddAnimation(std::shared_ptr<const AnimationClip> animation, int playTimes) {
    if (!animation) return;
    for (auto& e : animations_)
        if (e.clip->name == animation->name) {
            e = {std::move(animation), playTimes};
            return;
        }
    animations_.push_back({std::move(animation), playTimes});
}

const ArmatureComponent::Entry* ArmatureComponent::Find(const std::string& name) const {
    for (const auto& e : animations_)
        if (e.clip->name == name) return &e;
    return nullptr;
}

bool ArmatureComponent::HasAnimation(const std::string& name) const { return Find(name) != nullptr; }

std::vector<std::string> ArmatureComponent::AnimationNames() const {
    std::vector<std::string> names;
    for (const auto& e : animations_) names.push_back(e.clip->name);
    return names;
}

float ArmatureComponent::Duration(const std::string& name) const {
    const Entry* e = Find(name);
    return e ? e->clip->length : 0.0f;
}

bool ArmatureComponent::Play(const std::string& name, int playTimes) {
    std::string wanted = name;
    // An empty name falls back to the last animation played, then the default, then the first in
    // the list.
    if (wanted.empty()) wanted = !lastAnimation_.empty() ? lastAnimation_ : defaultAnimation_;
    if (wanted.empty() && !animations_.empty()) wanted = animations_.front().clip->name;
    const Entry* e = Find(wanted);
    if (!e) {
        Log::Warning("ArmatureComponent on " + gameObject()->Path() + ": no animation named \"" + wanted + "\"");
        return false;
    }
    // Set only after the lookup succeeds, so a failed request does not change what an empty name
    // replays.
    lastAnimation_ = wanted;
    completed_ = false;
    // With a stored count of 3, passing -1 plays 3 times, while passing 0 or more overrides it.
    playhead_.Start(e->clip, 0.0f, playTimes < 0 ? e->playTimes : playTimes);
    return true;
}

void ArmatureComponent::Stop() { playhead_.Stop(); }

void ArmatureComponent::OnEnable() {
    if (!defaultAnimation_.empty() && !playhead_.Playing() && HasAnimation(defaultAnimation_)) Play(defaultAnimation_);
}

void ArmatureComponent::Animate(float deltaTime) {
    if (!playhead_.Playing()) return;
    // This shared reference keeps the clip and its name alive for the callbacks, even if a
    // listener replaces the animation.
    const std::shared_ptr<const AnimationClip> clip = playhead_.Clip();
    const ClipPlayhead::Step step = playhead_.Advance(deltaTime * timeScale_, *gameObject(), *this);
    if (playhead_.Clip() != clip) return;  // an event started another animation
    // A listener may destroy the component, so the handle is tested before each further use of its
    // members.
    const Ref<ArmatureComponent> self(this);
    for (int i = 0; i < step.loopsDone && self; ++i) onLoopComplete.Invoke(clip->name);
    // A loop listener may have started something else or restarted the same clip; in either case
    // this run no longer reports completion.
    if (step.finished && self && playhead_.Clip() == clip && !playhead_.Playing()) {
        // Set before the callback so that listeners already see the animation as completed.
        completed_ = true;
        onComplete.Invoke(clip->name);
    }
}

}  // namespace engine
