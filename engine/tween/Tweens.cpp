/*
 * Builds the ready-made tweens: each factory pairs a getter and a setter for one property with an
 * end value, wraps them in a tweener and passes it to Adopt. Adopt binds the tweener to its
 * target, gives it to the running engine's manager and returns a handle. The accessors made here
 * for rects and components hold weak handles, so a tween does not keep its target alive, while
 * functions supplied by the caller are used as they are. The calls at the end forward to the
 * manager and answer zero or false when no engine runs.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/tween/JumpTweener.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ShakeTweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using RectRef = Ref<RectTransform>;

// A float or colour of a component, through a weak handle.
template <typename C, typename T, typename Get, typename Set>
Tween ComponentTween(C* component, T to, float seconds, Get get, Set set) {
    // The two lambdas copy this handle and test it on each call. The T{} in the getter only stands
    // in for a component that is gone; it is not a default start value.
    Ref<C> ref(component);
    auto tweener = std::make_shared<ValueTweener<T>>(
        [ref, get]() -> T { return ref ? get(*ref.Get()) : T{}; },
        [ref, set](T v) { if (ref) set(*ref.Get(), v); }, to, seconds);
    // The component itself becomes the target, so Kill and IsTweening have to be given this same
    // component to find the tween.
    return Tweens::Adopt(tweener, component);
}

// Accessor pairs on a rect, through a weak handle so a late call on a destroyed rect is a no-op.
template <typename T, typename Get, typename Set>
Tween RectTween(RectTransform* rect, T to, float seconds, Get get, Set set, bool snapping = false) {
    RectRef ref(rect);
    auto tweener = std::make_shared<ValueTweener<T>>(
        [ref, get]() -> T { return ref ? get(*ref.Get()) : T{}; },
        [ref, set](T v) { if (ref) set(*ref.Get(), v); }, to, seconds);
    // Set before Adopt, so the tweener is fully configured by the time the manager holds it.
    tweener->snapping = snapping;
    return Tweens::Adopt(tweener, rect);
}

// The one-axis setters use these two to replace a single coordinate of the value they have just
// read and to keep the other.
Vector2 WithX(Vector2 v, float x) { return {x, v.y}; }
Vector2 WithY(Vector2 v, float y) { return {v.x, y}; }

// A rect's world position read and written in the space of a frame (the world without one),
// through weak handles. The tween is bound to both, so it dies with the frame.
struct InFrame {
    RectRef rect;
    Ref<const RectTransform> frame;
    // A missing frame means world space, so the same code serves tweens with and without one.
    Vector2 ToFrame(Vector2 world) const { return frame ? frame->InverseTransformPoint(world) : world; }
    Vector2 Get() const { return rect ? ToFrame(rect->Position()) : Vector2{}; }
    void Set(Vector2 v) const {
        // Uses the frame's transform of this moment, so the rect follows a frame that moves. Take
        // a frame shifted by (100, 0) and a stored end of (50, 0): the end is at world (150, 0),
        // and at (250, 0) once the frame has shifted to (200, 0).
        if (rect) rect->SetPosition(frame ? frame->TransformPoint(v) : v);
    }
};

}  // namespace

Tween Tweens::Adopt(std::shared_ptr<TweenCore> core, const Object* target) {
    // This first binding decides the target. A null target binds nothing: the tween then runs
    // until it completes or is killed through its handle or KillAll, and a kill by target cannot
    // reach it.
    core->Bind(target);
    // The manager shares ownership, so a caller may drop the returned handle and the tween still
    // plays. Without a manager the handle is the only owner, yet it is returned all the same and
    // can be configured as usual.
    if (TweenManager* manager = TweenManager::Get()) manager->Add(core);
    else Log::Warning("A tween was made with no engine running; it will never play");
    return Tween(std::move(core));
}

// Writes both coordinates at every step. If a one-axis tween runs on the same rect, the two
// overwrite each other and the one added later to the manager has the last word in each frame.
Tween Tweens::MoveAnchored(RectTransform* rect, Vector2 to, float seconds, bool snapping) {
    return RectTween(rect, to, seconds, [](RectTransform& r) { return r.AnchoredPosition(); },
                     [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, snapping);
}
Tween Tweens::MoveAnchoredX(RectTransform* rect, float to, float seconds, bool snapping) {
    // The setter reads the position again at each step and changes x alone. A tween to x = 100 and
    // another to y = 50 can therefore run together on one rect with different lengths and eases.
    return RectTween(rect, to, seconds, [](RectTransform& r) { return r.AnchoredPosition().x; },
                     [](RectTransform& r, float v) { r.SetAnchoredPosition(WithX(r.AnchoredPosition(), v)); }, snapping);
}
Tween Tweens::MoveAnchoredY(RectTransform* rect, float to, float seconds, bool snapping) {
    return RectTween(rect, to, seconds, [](RectTransform& r) { return r.AnchoredPosition().y; },
                     [](RectTransform& r, float v) { r.SetAnchoredPosition(WithY(r.AnchoredPosition(), v)); }, snapping);
}
Tween Tweens::MoveLocal(RectTransform* rect, Vector2 to, float seconds, bool snapping) {
    return RectTween(rect, to, seconds, [](RectTransform& r) { return r.LocalPosition(); },
                     [](RectTransform& r, Vector2 v) { r.SetLocalPosition(v); }, snapping);
}
Tween Tweens::MoveLocalX(RectTransform* rect, float to, float seconds, bool snapping) {
    return RectTween(rect, to, seconds, [](RectTransform& r) { return r.LocalPosition().x; },
                     [](RectTransform& r, float v) { r.SetLocalPosition(WithX(r.LocalPosition(), v)); }, snapping);
}
Tween Tweens::MoveLocalY(RectTransform* rect, float to, float seconds, bool snapping) {
    return RectTween(rect, to, seconds, [](RectTransform& r) { return r.LocalPosition().y; },
                     [](RectTransform& r, float v) { r.SetLocalPosition(WithY(r.LocalPosition(), v)); }, snapping);
}
// The end is a fixed world point, so it does not follow a parent that moves while the tween runs.
// MoveIn is the choice for an end that should travel with another rect.
Tween Tweens::Move(RectTransform* rect, Vector2 worldTo, float seconds, bool snapping) {
    return RectTween(rect, worldTo, seconds, [](RectTransform& r) { return r.Position(); },
                     [](RectTransform& r, Vector2 v) { r.SetPosition(v); }, snapping);
}
Tween Tweens::MoveX(RectTransform* rect, float worldTo, float seconds, bool snapping) {
    return RectTween(rect, worldTo, seconds, [](RectTransform& r) { return r.Position().x; },
                     [](RectTransform& r, float v) { r.SetPosition(WithX(r.Position(), v)); }, snapping);
}
Tween Tweens::MoveY(RectTransform* rect, float worldTo, float seconds, bool snapping) {
    return RectTween(rect, worldTo, seconds, [](RectTransform& r) { return r.Position().y; },
                     [](RectTransform& r, float v) { r.SetPosition(WithY(r.Position(), v)); }, snapping);
}
Tween Tweens::MoveIn(RectTransform* rect, const RectTransform* frame, Vector2 worldTo, float seconds, bool snapping) {
    const InFrame in{RectRef(rect), Ref<const RectTransform>(frame)};
    // The end is converted once, here, with the frame as it stands when the tween is made. The
    // start goes through the same conversion when the getter is read, so both are in the frame's
    // space.
    auto tweener = std::make_shared<ValueTweener<Vector2>>([in] { return in.Get(); }, [in](Vector2 v) { in.Set(v); },
                                                           in.ToFrame(worldTo), seconds);
    tweener->snapping = snapping;
    Tween made = Adopt(tweener, rect);
    // Bound after Adopt so that the rect stays the target. Without this binding the tween would
    // outlive its frame, and Set would then take frame coordinates for world ones and make the
    // rect jump.
    tweener->Bind(frame);
    return made;
}

Tween Tweens::Scale(RectTransform* rect, Vector2 to, float seconds) {
    // No snapping is offered for scales, since rounding to whole units would turn every step
    // between 0.8 and 1.2 into 1.
    return RectTween(rect, to, seconds, [](RectTransform& r) { return r.LocalScale(); },
                     [](RectTransform& r, Vector2 v) { r.SetLocalScale(v); });
}
Tween Tweens::Scale(RectTransform* rect, float uniform, float seconds) {
    return Scale(rect, Vector2{uniform, uniform}, seconds);
}
Tween Tweens::ScaleX(RectTransform* rect, float to, float seconds) {
    return RectTween(rect, to, seconds, [](RectTransform& r) { return r.LocalScale().x; },
                     [](RectTransform& r, float v) { r.SetLocalScale(WithX(r.LocalScale(), v)); });
}
Tween Tweens::ScaleY(RectTransform* rect, float to, float seconds) {
    return RectTween(rect, to, seconds, [](RectTransform& r) { return r.LocalScale().y; },
                     [](RectTransform& r, float v) { r.SetLocalScale(WithY(r.LocalScale(), v)); });
}

Tween Tweens::Rotate(RectTransform* rect, float degrees, float seconds, RotateMode mode) {
    RectRef ref(rect);
    auto tweener = std::make_shared<ValueTweener<float>>(
        [ref]() { return ref ? ref->LocalRotation() : 0.0f; },
        [ref](float v) { if (ref) ref->SetLocalRotation(v); }, degrees, seconds);
    // Only RotateMode::Shortest turns the tweener's angle handling on; any other mode passes
    // false.
    tweener->SetAngle(mode == RotateMode::Shortest);
    return Adopt(tweener, rect);
}

Tween Tweens::Size(RectTransform* rect, Vector2 to, float seconds, bool snapping) {
    return RectTween(rect, to, seconds, [](RectTransform& r) { return r.SizeDelta(); },
                     [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, snapping);
}

Tween Tweens::Jump(RectTransform* rect, Vector2 worldTo, float height, int jumps, float seconds, bool snapping) {
    RectRef ref(rect);
    // The setter writes the whole position, so a move tween on the same rect would compete with
    // the jump on both axes.
    auto tweener = std::make_shared<JumpTweener>(
        [ref]() { return ref ? ref->Position() : Vector2{}; },
        [ref](Vector2 v) { if (ref) ref->SetPosition(v); }, worldTo, height, jumps, seconds);
    tweener->snapping = snapping;
    return Adopt(tweener, rect);
}

// Differs from Jump only in the space it reads and writes, so localTo must be given as a local
// position, not a world one.
Tween Tweens::LocalJump(RectTransform* rect, Vector2 localTo, float height, int jumps, float seconds, bool snapping) {
    RectRef ref(rect);
    auto tweener = std::make_shared<JumpTweener>(
        [ref]() { return ref ? ref->LocalPosition() : Vector2{}; },
        [ref](Vector2 v) { if (ref) ref->SetLocalPosition(v); }, localTo, height, jumps, seconds);
    tweener->snapping = snapping;
    return Adopt(tweener, rect);
}

Tween Tweens::Path(RectTransform* rect, std::vector<Vector2> worldPoints, float seconds, PathType type, int resolution) {
    RectRef ref(rect);
    // The points are in world space, like the position the getter reads. The list is taken by
    // value and moved on, so a caller can pass a temporary without a copy.
    auto tweener = std::make_shared<PathTweener>(
        [ref]() { return ref ? ref->Position() : Vector2{}; },
        [ref](Vector2 v) { if (ref) ref->SetPosition(v); }, std::move(worldPoints), seconds, type, resolution);
    return Adopt(tweener, rect);
}

Tween Tweens::LocalPath(RectTransform* rect, std::vector<Vector2> localPoints, float seconds, PathType type,
                        int resolution) {
    RectRef ref(rect);
    auto tweener = std::make_shared<PathTweener>(
        [ref]() { return ref ? ref->LocalPosition() : Vector2{}; },
        [ref](Vector2 v) { if (ref) ref->SetLocalPosition(v); }, std::move(localPoints), seconds, type, resolution);
    return Adopt(tweener, rect);
}

Tween Tweens::PathIn(RectTransform* rect, const RectTransform* frame, std::vector<Vector2> worldPoints, float seconds,
                      PathType type, int resolution) {
    const InFrame in{RectRef(rect), Ref<const RectTransform>(frame)};
    // Converts the function's own copy of the list, so the caller's points stay in world space. As
    // in MoveIn this happens once, and later movement of the frame is picked up by the setter.
    for (Vector2& point : worldPoints) point = in.ToFrame(point);
    auto tweener = std::make_shared<PathTweener>([in] { return in.Get(); }, [in](Vector2 v) { in.Set(v); },
                                                 std::move(worldPoints), seconds, type, resolution);
    Tween made = Adopt(tweener, rect);
    // Keeps the rect as the target and ends the tween together with the frame, as in MoveIn.
    tweener->Bind(frame);
    return made;
}

Tween Tweens::ShakePosition(RectTransform* rect, float seconds, Vector2 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    RectRef ref(rect);
    // Works on the anchored position, so it competes with MoveAnchored and its one-axis forms when
    // they run on the same rect.
    auto tweener = std::make_shared<ShakeTweener>(
        [ref]() { return ref ? ref->AnchoredPosition() : Vector2{}; },
        [ref](Vector2 v) { if (ref) ref->SetAnchoredPosition(v); }, seconds, strength, vibrato, randomness, fadeOut);
    tweener->snapping = snapping;
    return Adopt(tweener, rect);
}

Tween Tweens::ShakeScale(RectTransform* rect, float seconds, Vector2 strength, int vibrato, float randomness,
                         bool fadeOut) {
    RectRef ref(rect);
    // The value read and written is the local scale, so strength is in scale units here and not in
    // the position units of ShakePosition.
    auto tweener = std::make_shared<ShakeTweener>(
        [ref]() { return ref ? ref->LocalScale() : Vector2{}; },
        [ref](Vector2 v) { if (ref) ref->SetLocalScale(v); }, seconds, strength, vibrato, randomness, fadeOut);
    return Adopt(tweener, rect);
}

Tween Tweens::Fade(Graphic* graphic, float alpha, float seconds) {
    // Reads and writes alpha alone, so it leaves the red, green and blue of the graphic to others.
    return ComponentTween(graphic, alpha, seconds, [](Graphic& g) { return g.GetColor().a; },
                          [](Graphic& g, float v) { g.SetAlpha(v); });
}
Tween Tweens::ColorTo(Graphic* graphic, Color to, float seconds) {
    // The end colour includes alpha. Run beside a Fade on the same graphic, both write alpha and
    // the one added later wins in each frame.
    return ComponentTween(graphic, to, seconds, [](Graphic& g) { return g.GetColor(); },
                          [](Graphic& g, Color v) { g.SetColor(v); });
}
Tween Tweens::Fade(CanvasGroup* group, float alpha, float seconds) {
    return ComponentTween(group, alpha, seconds, [](CanvasGroup& g) { return g.Alpha(); },
                          [](CanvasGroup& g, float v) { g.SetAlpha(v); });
}
Tween Tweens::FillAmount(Image* image, float to, float seconds) {
    return ComponentTween(image, to, seconds, [](Image& i) { return i.FillAmount(); },
                          [](Image& i, float v) { i.SetFillAmount(v); });
}

Tween Tweens::To(const Object* owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                 float seconds) {
    // The caller's functions get no weak handle around them. Whatever they capture must live as
    // long as the owner, whose destruction stops the manager from advancing the tween; with a null
    // owner it must last until the tween ends.
    return Adopt(std::make_shared<ValueTweener<float>>(std::move(getter), std::move(setter), to, seconds), owner);
}
Tween Tweens::To(const Object* owner, std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                 float seconds) {
    return Adopt(std::make_shared<ValueTweener<Vector2>>(std::move(getter), std::move(setter), to, seconds), owner);
}
Tween Tweens::To(const Object* owner, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                 float seconds) {
    return Adopt(std::make_shared<ValueTweener<Color>>(std::move(getter), std::move(setter), to, seconds), owner);
}

Tween Tweens::Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> onStep) {
    // Shared so that copies of the setter lambda use one onStep, together with any state it
    // carries.
    auto step = std::make_shared<std::function<void(float)>>(std::move(onStep));
    // The getter returns the same number at any time, so the tween starts at from whatever the
    // steps have done in the meantime. The value lives only in the calls to onStep.
    return Adopt(std::make_shared<ValueTweener<float>>([from] { return from; },
                                                       [step](float v) { if (*step) (*step)(v); }, to, seconds),
                 owner);
}

Tween Tweens::Value(const Object* owner, int from, int to, float seconds, std::function<void(int)> onStep) {
    // Runs as a float tween and rounds to the nearest whole number, halves away from zero: 1.4
    // gives 1, 1.5 gives 2 and -1.5 gives -2. The same number can arrive in many frames in a row.
    // Integers convert to float exactly only up to 16777216 in size. Whole-number arguments such
    // as 0 and 1 select this overload, so fractions need 0.0f and 1.0f.
    return Value(owner, static_cast<float>(from), static_cast<float>(to), seconds,
                 [onStep = std::move(onStep)](float v) { if (onStep) onStep(static_cast<int>(std::lround(v))); });
}

Sequence Tweens::NewSequence(const Object* owner) {
    auto core = std::make_shared<SequenceCore>();
    // The returned plain handle is dropped, because the caller needs a Sequence on the same core.
    // The sequence is in the manager's list from here on, even while it is still empty.
    Adopt(core, owner);
    return Sequence(core);
}

int Tweens::Kill(const Object* target, bool complete) {
    TweenManager* m = TweenManager::Get();
    // With complete set, each tween first jumps to its end with its callbacks; otherwise it stops
    // at the value now shown. In both cases onKill runs.
    return m ? m->Kill(target, complete) : 0;
}
int Tweens::KillAll(bool complete) {
    TweenManager* m = TweenManager::Get();
    return m ? m->KillAll(complete) : 0;
}
int Tweens::Complete(const Object* target) {
    TweenManager* m = TweenManager::Get();
    // The count covers each active tween of the target, including one that had already completed
    // but was kept because autoKill is off.
    return m ? m->Complete(target) : 0;
}
bool Tweens::IsTweening(const Object* target) {
    TweenManager* m = TweenManager::Get();
    // True for paused tweens and for completed ones that were not killed, so it does not tell
    // whether anything is moving.
    return m && m->IsTweening(target);
}
size_t Tweens::ActiveCount() {
    TweenManager* m = TweenManager::Get();
    // Counts a sequence as one tween, since its nested children are left out.
    return m ? m->ActiveCount() : 0;
}

}  // namespace engine
