/*
 * Turns layout data into clips and writes a clip's values at a given time onto an object tree.
 * Parsing drops unusable events, keys and tracks with a warning and sorts the rest by time, which
 * interpolation relies on. Sampling keeps no state: it looks up each track's target by path,
 * interpolates two numbers and passes them to the setter for the track's property.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/ListProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PropertyReader.h"

namespace engine {
namespace {

// The group wins when the object has both, and an object with neither is left alone.
void WriteAlpha(GameObject& target, float alpha) {
    if (auto* group = target.GetComponent<CanvasGroup>()) group->SetAlpha(alpha);
    else if (auto* graphic = target.GetComponent<Graphic>()) graphic->SetAlpha(alpha);
}

bool ParseProperty(const std::string& text, TrackProperty& out) {
    static const std::pair<const char*, TrackProperty> kNames[] = {
        {"position", TrackProperty::Position}, {"scale", TrackProperty::Scale},
        {"rotation", TrackProperty::Rotation}, {"alpha", TrackProperty::Alpha}, {"active", TrackProperty::Active}};
    for (const auto& [name, p] : kNames)
        if (text == name) {
            out = p;
            return true;
        }
    return false;
}

// A single value fills both components, so [0.5, 2] on a scale track means 2 by 2 at time 0.5. The
// key is written only after all members have passed the number check.
bool ParseKey(const nlohmann::json& j, AnimationKey& key) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    key.time = j[0].get<float>();
    key.value[0] = j[1].get<float>();
    key.value[1] = j.size() == 3 ? j[2].get<float>() : key.value[0];
    return true;
}

// An unknown property drops the whole track, while a bad key drops just that key. A track without
// a property is read as scale.
void ParseTracks(const nlohmann::json& json, const PropertyReader& reader, const Component& owner,
                 AnimationClip& clip) {
    for (const auto& t : ListProperty(json, "tracks", reader)) {
        PropertyReader track(t, owner);
        AnimationTrack out;
        out.path = track.String("path", {});
        if (!ParseProperty(track.String("property", "scale"), out.property)) {
            track.Warn("property", "names an unknown track property");
            continue;
        }
        for (const auto& k : ListProperty(t, "keys", track)) {
            AnimationKey key;
            if (ParseKey(k, key)) out.keys.push_back(key);
            else track.Warn("keys", "holds a key that is not [time, value] or [time, x, y]");
        }
        // The stable sort keeps keys with equal times in layout order, which decides the direction
        // of a jump between them.
        std::stable_sort(out.keys.begin(), out.keys.end(),
                         [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
        // Interpolate reads the first and last key unconditionally, so a track without keys must
        // not get into the clip.
        if (!out.keys.empty()) clip.tracks.push_back(std::move(out));
    }
}

// Holds the first value before the first key and the last value after the last one. Requires a
// non-empty list ordered by time.
void Interpolate(const std::vector<AnimationKey>& keys, float time, float out[2]) {
    if (time <= keys.front().time) {
        out[0] = keys.front().value[0];
        out[1] = keys.front().value[1];
        return;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        // The first key at or after the time closes the segment. With two keys at 0.5, exactly 0.5
        // gives the first one's value and later times start from the second.
        if (time <= keys[i].time) {
            const AnimationKey& a = keys[i - 1];
            const AnimationKey& b = keys[i];
            const float span = b.time - a.time;
            // For keys of value 1 at 0 and value 0 at 0.5, time 0.125 gives a fraction of 0.25 and
            // a result of 0.75.
            const float f = span > 0.0f ? (time - a.time) / span : 1.0f;
            out[0] = a.value[0] + (b.value[0] - a.value[0]) * f;
            out[1] = a.value[1] + (b.value[1] - a.value[1]) * f;
            return;
        }
    }
    out[0] = keys.back().value[0];
    out[1] = keys.back().value[1];
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, const Component& owner,
                                                       const char* lengthKey) {
    auto clip = std::make_shared<AnimationClip>();
    PropertyReader reader(json, owner);
    if (!json.is_object()) {
        reader.Warn("(animation)", "is not an object");
        return nullptr;
    }
    clip->name = reader.String("name", {});
    // Must be read before the events: their times are clamped to this length, and the clamp needs
    // an upper bound that is not negative.
    clip->length = std::max(0.0f, reader.Float(lengthKey, 1.0f));
    clip->loop = reader.Bool("loop", false);
    for (const auto& e : ListProperty(json, "events", reader)) {
        PropertyReader ev(e, owner);
        AnimationEvent event{std::clamp(ev.Float("time", 0.0f), 0.0f, clip->length), ev.String("function", {}),
                             ev.String("argument", {})};
        if (event.function.empty()) ev.Warn("function", "is missing from an animation event");
        else clip->events.push_back(std::move(event));
    }
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    ParseTracks(json, reader, owner, *clip);
    return clip;
}

void AnimationClip::Sample(GameObject& root, float time) const {
    for (const AnimationTrack& track : tracks) {
        GameObject* target = track.path.empty() ? &root : root.Find(track.path);
        if (!target) continue;
        float v[2];
        Interpolate(track.keys, time, v);
        RectTransform& rect = target->Rect();
        switch (track.property) {
        case TrackProperty::Position: rect.SetAnchoredPosition({v[0], v[1]}); break;
        case TrackProperty::Scale: rect.SetLocalScale({v[0], v[1]}); break;
        case TrackProperty::Rotation: rect.SetLocalRotation(v[0]); break;
        case TrackProperty::Alpha: WriteAlpha(*target, v[0]); break;
        case TrackProperty::Active:
            // The root is left out because the animation system skips inactive objects, so a clip
            // that hid its own object could not show it again. A value fading from 1 to 0 over 0.5
            // seconds still shows at 0.25 and hides after that.
            if (target != &root && target->ActiveSelf() != (v[0] >= 0.5f)) target->SetActive(v[0] >= 0.5f);
            break;
        }
    }
}

}  // namespace engine
