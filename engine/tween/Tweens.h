#pragma once
// Making tweens. Every tween is bound to the object it animates: when that object is destroyed
// the tween dies without running callbacks. Value tweens name their owner for the same reason
// (null: unbound, runs to its end). Tweens start playing at once; their default ease is
// kDefaultEase (OutQuad), a sequence's is Linear. docs/tweens.md describes the whole library.
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

enum class RotateMode {
    Shortest,   // reaches the end angle the short way round (at most 180 degrees)
    Beyond360,  // turns through the whole difference (-360 spins one full turn)
};

class Tweens {
public:
    // Positions: anchored (the usual UI position), local (pivot in the parent) and world.
    static Tween MoveAnchored(RectTransform* rect, Vector2 to, float seconds, bool snapping = false);
    static Tween MoveAnchoredX(RectTransform* rect, float to, float seconds, bool snapping = false);
    static Tween MoveAnchoredY(RectTransform* rect, float to, float seconds, bool snapping = false);
    static Tween MoveLocal(RectTransform* rect, Vector2 to, float seconds, bool snapping = false);
    static Tween MoveLocalX(RectTransform* rect, float to, float seconds, bool snapping = false);
    static Tween MoveLocalY(RectTransform* rect, float to, float seconds, bool snapping = false);
    static Tween Move(RectTransform* rect, Vector2 worldTo, float seconds, bool snapping = false);
    static Tween MoveX(RectTransform* rect, float worldTo, float seconds, bool snapping = false);
    static Tween MoveY(RectTransform* rect, float worldTo, float seconds, bool snapping = false);
    // To a world position as it lies in `frame` when the tween is made: the move runs in the
    // frame's space, so a frame that moves meanwhile (a sliding page) carries the whole move,
    // while the rect's own parent may turn or scale on the way. A null or dead frame is the
    // world.
    static Tween MoveIn(RectTransform* rect, const RectTransform* frame, Vector2 worldTo, float seconds,
                        bool snapping = false);

    // Local scale (From(...) for "scale from").
    static Tween Scale(RectTransform* rect, Vector2 to, float seconds);
    static Tween Scale(RectTransform* rect, float uniform, float seconds);
    static Tween ScaleX(RectTransform* rect, float to, float seconds);
    static Tween ScaleY(RectTransform* rect, float to, float seconds);

    // Local rotation in degrees.
    static Tween Rotate(RectTransform* rect, float degrees, float seconds, RotateMode mode = RotateMode::Shortest);

    // Size beyond the anchors (sizeDelta).
    static Tween Size(RectTransform* rect, Vector2 to, float seconds, bool snapping = false);

    // Jumps to a world (Jump) or local (LocalJump) position.
    static Tween Jump(RectTransform* rect, Vector2 worldTo, float height, int jumps, float seconds, bool snapping = false);
    static Tween LocalJump(RectTransform* rect, Vector2 localTo, float height, int jumps, float seconds, bool snapping = false);

    // Along world (Path) or local (LocalPath) waypoints, from the current position.
    static Tween Path(RectTransform* rect, std::vector<Vector2> worldPoints, float seconds,
                      PathType type = PathType::Linear, int resolution = 10);
    static Tween LocalPath(RectTransform* rect, std::vector<Vector2> localPoints, float seconds,
                           PathType type = PathType::Linear, int resolution = 10);
    // Along world waypoints as they lie in `frame` when made (carried by the frame as MoveIn).
    static Tween PathIn(RectTransform* rect, const RectTransform* frame, std::vector<Vector2> worldPoints, float seconds,
                        PathType type = PathType::Linear, int resolution = 10);

    // Shakes of the anchored position and of the scale.
    static Tween ShakePosition(RectTransform* rect, float seconds, Vector2 strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static Tween ShakeScale(RectTransform* rect, float seconds, Vector2 strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);

    // UI widgets: a graphic's (image's, text's) colour or alpha, a canvas group's alpha, an
    // image's fill amount.
    static Tween Fade(Graphic* graphic, float alpha, float seconds);
    static Tween ColorTo(Graphic* graphic, Color to, float seconds);
    static Tween Fade(CanvasGroup* group, float alpha, float seconds);
    static Tween FillAmount(Image* image, float to, float seconds);

    // Any value through accessors, bound to `owner`.
    static Tween To(const Object* owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                    float seconds);
    static Tween To(const Object* owner, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                    Vector2 to, float seconds);
    static Tween To(const Object* owner, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                    float seconds);
    // A value from `from` to `to`, handed to `onStep` at every step (int: rounded).
    static Tween Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> onStep);
    static Tween Value(const Object* owner, int from, int to, float seconds, std::function<void(int)> onStep);

    // An empty sequence, optionally bound to `owner`.
    static Sequence NewSequence(const Object* owner = nullptr);

    // Kill, complete and query by target (the object a tween was made for: the RectTransform
    // for transform tweens, the owner for value tweens). Sequences have no target unless bound
    // with SetLink before anything else.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object* target);
    static bool IsTweening(const Object* target);
    static size_t ActiveCount();

    // Registers a tween made outside this class (a new tween kind) with the manager.
    static Tween Adopt(std::shared_ptr<TweenCore> core, const Object* target);
};

}  // namespace engine
