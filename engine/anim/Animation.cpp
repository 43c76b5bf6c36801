/*
 * Plays one clip at a time from a list filled by layout data or code. Play hands the chosen clip,
 * its saved time and a play count to the playhead; Animate advances the playhead at that clip's
 * speed and saves the time back into the list entry. The index of the current entry links the two,
 * with -1 meaning none.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/ListProperty.h"
#include "engine/ui/PropertyReader.h"

namespace engine {

void Animation::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader reader(properties, *this);
    for (const auto& c : ListProperty(properties, "clips", reader))
        if (auto clip = AnimationClip::FromJson(c, *this)) AddClip(std::move(clip));
    if (reader.Has("clip")) defaultClip_ = reader.String("clip", defaultClip_);
    playAutomatically_ = reader.Bool("playAutomatically", true);
    SetUnscaledTime(reader.Bool("unscaledTime", false));
    if (IsActiveAndEnabled()) OnEnable();  // made from code and already enabled
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    if (ClipState* existing = Find(clip->name)) {
        // A repeated name swaps the clip in place, so the entry keeps its speed, time and index.
        existing->clip = std::move(clip);
        return;
    }
    if (defaultClip_.empty()) defaultClip_ = clip->name;
    clips_.push_back({std::move(clip), 1.0f, 0.0f});
}

Animation::ClipState* Animation::Find(const std::string& name) {
    for (auto& c : clips_)
        if (c.clip->name == name) return &c;
    return nullptr;
}

const Animation::ClipState* Animation::Find(const std::string& name) const {
    return const_cast<Animation*>(this)->Find(name);
}

bool Animation::HasClip(const std::string& name) const { return Find(name) != nullptr; }

bool Animation::Play() { return !defaultClip_.empty() && Play(defaultClip_); }

bool Animation::Play(const std::string& name) {
    ClipState* state = Find(name);
    if (!state) {
        Log::Warning("Animation on " + gameObject()->Path() + ": no clip named \"" + name + "\"");
        return false;
    }
    // An index stays valid when AddClip grows the vector; a pointer to the entry would not.
    current_ = static_cast<int>(state - clips_.data());
    playhead_.Start(state->clip, state->time, state->clip->loop ? 0 : 1);
    return true;
}

void Animation::Stop() {
    playhead_.Stop();
    current_ = -1;
    for (auto& c : clips_) c.time = 0.0f;
}

void Animation::Rewind() {
    for (auto& c : clips_) c.time = 0.0f;
    if (playhead_.Playing()) playhead_.SetTime(0.0f);
}

bool Animation::IsPlaying(const std::string& name) const {
    return playhead_.Playing() && current_ >= 0 && clips_[static_cast<size_t>(current_)].clip->name == name;
}

float Animation::Speed(const std::string& name) const {
    const ClipState* s = Find(name);
    return s ? s->speed : 0.0f;
}

void Animation::SetSpeed(const std::string& name, float speed) {
    if (ClipState* s = Find(name)) s->speed = speed;
}

float Animation::Time(const std::string& name) const {
    const ClipState* s = Find(name);
    if (!s) return 0.0f;
    return IsPlaying(name) ? playhead_.Time() : s->time;
}

void Animation::SetTime(const std::string& name, float time) {
    ClipState* s = Find(name);
    if (!s) return;
    // The time is stored even while the clip is idle, so the next Play starts there. With a length
    // of 0.5, asking for 2 stores 0.5.
    s->time = std::clamp(time, 0.0f, s->clip->length);
    if (IsPlaying(name)) playhead_.SetTime(s->time);
}

float Animation::Length(const std::string& name) const {
    const ClipState* s = Find(name);
    return s ? s->clip->length : 0.0f;
}

void Animation::OnEnable() {
    if (playAutomatically_ && !playhead_.Playing()) Play();
}

void Animation::Animate(float deltaTime) {
    if (!playhead_.Playing() || current_ < 0) return;
    const size_t index = static_cast<size_t>(current_);
    const ClipPlayhead::Step step = playhead_.Advance(deltaTime * clips_[index].speed, *gameObject(), *this);
    // Stop has already zeroed the times and another Play has picked its own entry, so writing this
    // step's result would undo their work.
    if (current_ < 0 || static_cast<size_t>(current_) != index) return;  // an event changed the clip
    // A finished clip goes back to 0 so that playing it again does not start at its end.
    clips_[index].time = step.finished ? 0.0f : playhead_.Time();
    if (step.finished) current_ = -1;
}

}  // namespace engine
