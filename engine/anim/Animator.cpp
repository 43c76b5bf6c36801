/*
 * Keeps a list of named clips and plays one of them as the current state through a playhead.
 * Layout data or code fills the list, Play picks a state, and Animate advances it by the delta
 * times the common speed. A request made while disabled sets a flag that OnEnable consumes, so
 * enabling does not replace it with the default state.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/ListProperty.h"
#include "engine/ui/PropertyReader.h"

namespace engine {

void Animator::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader reader(properties, *this);
    for (const auto& s : ListProperty(properties, "states", reader))
        if (auto clip = AnimationClip::FromJson(s, *this)) AddState(std::move(clip));
    defaultState_ = reader.String("defaultState", states_.empty() ? std::string() : states_.front()->name);
    speed_ = reader.Float("speed", 1.0f);
    SetUnscaledTime(reader.Bool("unscaledTime", false));
    // Made from code and already enabled: start as enabling would have.
    if (IsActiveAndEnabled() && !playhead_.Playing() && HasState(defaultState_)) Play(defaultState_);
}

void Animator::AddState(std::shared_ptr<const AnimationClip> state) {
    if (!state) return;
    for (auto& s : states_)
        if (s->name == state->name) {
            // Replacing in place keeps the state's position in the list.
            s = std::move(state);
            return;
        }
    if (defaultState_.empty()) defaultState_ = state->name;
    states_.push_back(std::move(state));
}

const AnimationClip* Animator::State(const std::string& name) const {
    for (const auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

bool Animator::HasState(const std::string& name) const { return State(name) != nullptr; }

std::vector<std::string> Animator::StateNames() const {
    std::vector<std::string> names;
    for (const auto& s : states_) names.push_back(s->name);
    return names;
}

bool Animator::Play(const std::string& name, float normalizedTime) {
    std::shared_ptr<const AnimationClip> found;
    for (const auto& s : states_)
        if (s->name == name) found = s;
    if (!found) {
        Log::Warning("Animator on " + gameObject()->Path() + ": no state named \"" + name + "\"");
        return false;
    }
    pending_ = !IsActiveAndEnabled();
    // The fraction becomes seconds: 0.5 of a state 2 seconds long starts at 1. A looping state
    // passes a play count of 0, others 1.
    playhead_.Start(found, normalizedTime * found->length, found->loop ? 0 : 1);
    return true;
}

void Animator::OnEnable() {
    // A state asked for while off is kept; otherwise enabling restarts the default state.
    if (pending_) {
        pending_ = false;
        return;
    }
    if (HasState(defaultState_)) Play(defaultState_);
    // Play raises the flag whenever the component does not count as enabled; clearing it here
    // keeps the next enabling from taking this start for an outside request.
    pending_ = false;
}

const std::string& Animator::CurrentStateName() const {
    // The method returns a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return playhead_.Clip() ? playhead_.Clip()->name : none;
}

float Animator::NormalizedTime() const {
    const float length = playhead_.Length();
    // A zero length cannot be divided by, so such a state reads 1 once it has stopped and 0
    // otherwise.
    if (length <= 0.0f) return playhead_.Clip() && !playhead_.Playing() ? 1.0f : 0.0f;
    const float loops = static_cast<float>(playhead_.PlaysDone());
    // A stopped state reads at least 1, even if it was stopped before completing a play.
    if (!playhead_.Playing() && playhead_.Clip()) return std::max(1.0f, loops);
    // Two finished loops and 0.5 seconds into a length of 2 give 2.25.
    return loops + playhead_.Time() / length;
}

bool Animator::IsFinished() const { return playhead_.Clip() && !playhead_.Clip()->loop && !playhead_.Playing(); }

void Animator::Animate(float deltaTime) { playhead_.Advance(deltaTime * speed_, *gameObject(), *this); }

}  // namespace engine
