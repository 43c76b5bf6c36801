#pragma once
// A tween of one value (float, Vector2 or Color) read and written through accessors. The start
// value is read when the tween first starts (after its delay), so tweens chained in a sequence
// each start from where the previous one left the value. Accessors capture weak handles or are
// bound to an owner (TweenCore::Bind); a dead owner kills the tween before it writes.
#include <cmath>
#include <functional>

#include "engine/tween/TweenCore.h"

namespace engine {

namespace tween_values {
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
inline Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
inline float Add(float a, float b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float Sub(float a, float b) { return a - b; }
inline Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float Scaled(float a, float s) { return a * s; }
inline Vector2 Scaled(Vector2 a, float s) { return a * s; }
inline Color Scaled(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
inline float Snap(float a) { return std::round(a); }
inline Vector2 Snap(Vector2 a) { return {std::round(a.x), std::round(a.y)}; }
inline Color Snap(Color a) { return a; }
// The end angle reached the short way round from `start` (difference within [-180, 180]).
inline float ShortestAngle(float start, float end) {
    float diff = std::fmod(end - start, 360.0f);
    if (diff > 180.0f) diff -= 360.0f;
    if (diff < -180.0f) diff += 360.0f;
    return start + diff;
}
}  // namespace tween_values

template <typename T>
class ValueTweener final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTweener(Getter getter, Setter setter, T end, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
        duration = seconds;
    }
    // Angles (float only): take the short way round unless `beyond360` is set.
    void SetAngle(bool shortest) { shortestAngle_ = shortest; }

    void ReleaseFunctions() override {
        TweenCore::ReleaseFunctions();
        getter_ = nullptr;
        setter_ = nullptr;
    }

protected:
    void Capture() override {
        if (!LivesAlive() || !getter_) return;
        from_ = getter_();
        to_ = relative ? tween_values::Add(from_, end_) : end_;
        FixAngle();
    }

    bool SetupFrom(const FromValue* value) override {
        if (!LivesAlive() || !getter_) return false;
        const T current = getter_();
        if (!value) {
            from_ = relative ? tween_values::Add(current, end_) : end_;
            to_ = current;
        } else {
            const T* v = std::get_if<T>(value);
            T converted{};
            if (!v) {
                if constexpr (std::is_same_v<T, Vector2>) {
                    const float* f = std::get_if<float>(value);
                    if (!f) return false;
                    converted = Vector2{*f, *f};
                    v = &converted;
                } else {
                    return false;
                }
            }
            from_ = relative ? tween_values::Add(current, *v) : *v;
            to_ = relative ? tween_values::Add(current, end_) : end_;
        }
        FixAngle();
        return true;
    }

    void Seek(int loop, double pos) override {
        if (!LivesAlive()) {
            KillSilently();
            return;
        }
        if (!setter_) return;
        const float e = Progress(loop, pos);
        T a = from_;
        T b = to_;
        if (loopType == LoopType::Incremental && loop > 0) {
            const T step = tween_values::Scaled(tween_values::Sub(to_, from_), static_cast<float>(loop));
            a = tween_values::Add(a, step);
            b = tween_values::Add(b, step);
        }
        T value = tween_values::Lerp(a, b, e);
        if (snapping) value = tween_values::Snap(value);
        setter_(value);
    }

private:
    void FixAngle() {
        if constexpr (std::is_same_v<T, float>) {
            if (shortestAngle_) to_ = tween_values::ShortestAngle(from_, to_);
        }
    }

    Getter getter_;
    Setter setter_;
    T end_;
    T from_{};
    T to_{};
    bool shortestAngle_ = false;
};

}  // namespace engine
