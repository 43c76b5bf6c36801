#pragma once
// A clip of the animation stand-ins: a length, whether it loops, events that call a named
// method on the animated object at a time (GameObject::SendMessage), and optional key-framed
// tracks that move, scale, turn, fade or show/hide the object or a child by slash path.
// Clips come from layout data:
//   {"name": "Close", "length": 0.5, "loop": false,
//    "events": [{"time": 0.5, "function": "OnAnimEnd", "argument": ""}],
//    "tracks": [{"path": "Content", "property": "scale", "keys": [[0, 1, 1], [0.5, 0, 0]]}]}
// Track properties: "position" (anchored, x y), "scale" (x y), "rotation", "alpha" (of the
// node's CanvasGroup, else of its Graphic), "active" (>= 0.5 shows; never the animated object
// itself). Keys are [time, values...], linear between.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class GameObject;

struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    std::string argument;
};

struct AnimationKey {
    float time = 0.0f;
    float value[2] = {0.0f, 0.0f};
};

enum class TrackProperty { Position, Scale, Rotation, Alpha, Active };

struct AnimationTrack {
    std::string path;  // empty: the animated object itself
    TrackProperty property = TrackProperty::Scale;
    std::vector<AnimationKey> keys;  // ordered by time
};

class AnimationClip {
public:
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;  // ordered by time
    std::vector<AnimationTrack> tracks;

    // Parses one clip of `owner`'s layout properties; bad members are logged (naming the owner)
    // and left at their defaults; null when `json` is not an object. `lengthKey` names the
    // length member ("length" for clips, "duration" for armatures).
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, const Component& owner,
                                                   const char* lengthKey = "length");

    // Applies every track at `time` to `root` (or its children).
    void Sample(GameObject& root, float time) const;
};

}  // namespace engine
