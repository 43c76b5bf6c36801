#pragma once
// Shakes a value (a position or a scale) around where it is when the tween starts: `vibrato`
// shakes per second in random directions, each within `randomness` degrees of the opposite of
// the last one, `strength` per axis, fading to nothing when `fadeOut` is set, ending exactly
// at the start value. Directions come from the tween library's own generator, so shakes never
// disturb the game's random sequence.
#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class ShakeTweener final : public TweenCore {
public:
    using Getter = std::function<Vector2()>;
    using Setter = std::function<void(Vector2)>;

    ShakeTweener(Getter getter, Setter setter, float seconds, Vector2 strength, int vibrato, float randomness,
                 bool fadeOut);
    void ReleaseFunctions() override;

protected:
    void Capture() override;
    void Seek(int loop, double pos) override;
    Ease EffectiveEase() const override { return ease == Ease::Unset ? Ease::Linear : ease; }

private:
    Getter getter_;
    Setter setter_;
    Vector2 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    Vector2 start_{};
    std::vector<Vector2> offsets_;  // shake points after the start; the last is zero
};

}  // namespace engine
