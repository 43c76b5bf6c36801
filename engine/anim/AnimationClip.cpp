#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/PropertyReader.h"

namespace engine {
namespace {

AnimationClip::AlphaWriter& Writer() {
    static AnimationClip::AlphaWriter writer;
    return writer;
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

bool ParseKey(const nlohmann::json& j, AnimationKey& key) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    key.time = j[0].get<float>();
    key.value[0] = j[1].get<float>();
    key.value[1] = j.size() == 3 ? j[2].get<float>() : key.value[0];
    return true;
}

void ParseTracks(const PropertyReader& reader, const std::string& context, AnimationClip& clip) {
    for (const auto& t : reader.Array("tracks")) {
        PropertyReader track(t, context + " track");
        AnimationTrack out;
        out.path = track.String("path");
        if (!ParseProperty(track.String("property", "scale"), out.property)) {
            Log::Warning(context + ": unknown track property " + track.String("property"));
            continue;
        }
        for (const auto& k : track.Array("keys")) {
            AnimationKey key;
            if (ParseKey(k, key)) out.keys.push_back(key);
            else Log::Warning(context + ": a track key should be [time, value] or [time, x, y]");
        }
        std::stable_sort(out.keys.begin(), out.keys.end(),
                         [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
        if (!out.keys.empty()) clip.tracks.push_back(std::move(out));
    }
}

void Interpolate(const std::vector<AnimationKey>& keys, float time, float out[2]) {
    if (time <= keys.front().time) {
        out[0] = keys.front().value[0];
        out[1] = keys.front().value[1];
        return;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const AnimationKey& a = keys[i - 1];
            const AnimationKey& b = keys[i];
            const float span = b.time - a.time;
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

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, const std::string& context,
                                                       const char* lengthKey) {
    auto clip = std::make_shared<AnimationClip>();
    if (!json.is_object()) {
        Log::Warning(context + ": an animation should be an object");
        return nullptr;
    }
    PropertyReader reader(json, context);
    clip->name = reader.String("name");
    clip->length = std::max(0.0f, reader.Float(lengthKey, 1.0f));
    clip->loop = reader.Bool("loop", false);
    for (const auto& e : reader.Array("events")) {
        PropertyReader ev(e, context + " event");
        AnimationEvent event{std::clamp(ev.Float("time", 0.0f), 0.0f, clip->length), ev.String("function"),
                             ev.String("argument")};
        if (event.function.empty()) Log::Warning(context + ": an animation event names no function");
        else clip->events.push_back(std::move(event));
    }
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    ParseTracks(reader, context, *clip);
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
        case TrackProperty::Alpha:
            if (Writer()) Writer()(*target, v[0]);
            break;
        case TrackProperty::Active:
            if (target != &root && target->ActiveSelf() != (v[0] >= 0.5f)) target->SetActive(v[0] >= 0.5f);
            break;
        }
    }
}

void AnimationClip::SetAlphaWriter(AlphaWriter writer) { Writer() = std::move(writer); }

}  // namespace engine
