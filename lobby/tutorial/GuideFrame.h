#pragma once
// What the tutorial's overlays share: the highlight frame ("HollowOutTf", a hole in the dark
// backdrop that travels with it) moved or placed onto a target rectangle, the hint bubbles shown
// by playing their clip backwards and hidden by playing it forwards, and the end of a step: the
// stored action runs 0.5 s later and the overlay destroys its own view.
#include <functional>

namespace engine {
class Animation;
class Component;
class GameObject;
class RectTransform;
struct Vector2;
}  // namespace engine

namespace lobby {

class GuideFrame {
public:
    static constexpr float kMoveSeconds = 0.88f;
    static constexpr float kEndSeconds = 0.5f;

    // Tweens the frame's size to the target's and its world position to the target's centre,
    // both over kMoveSeconds; `arrived` runs when the move ends. The tweens belong to the frame.
    static void MoveOnto(engine::RectTransform* frame, const engine::RectTransform* target, std::function<void()> arrived);
    // The same at once.
    static void PlaceOn(engine::RectTransform* frame, const engine::RectTransform* target);
    // The world centre of a rectangle.
    static engine::Vector2 CentreOf(const engine::RectTransform& rect);

    // The node's clip animation, or null.
    static engine::Animation* AnimationOf(const engine::GameObject* node);
    // Shows the node and plays its clip backwards (its show); hides by playing it forwards.
    static void ShowBubble(engine::GameObject* node, engine::Animation* anim);
    static void HideBubble(engine::Animation* anim);
    static void SetShown(engine::GameObject* node, bool shown);

    // kEndSeconds later: runs `action` (when set), then destroys the owner's view. Dropped with
    // the owner.
    static void EndAfter(engine::Component* owner, std::function<void()> action);
    // Runs `action` kEndSeconds later unless the owner is gone by then.
    static void After(engine::Component* owner, float seconds, std::function<void()> action);
};

}  // namespace lobby
