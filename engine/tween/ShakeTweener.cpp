/*
 * Shakes a value by walking through a list of offsets around its starting point. Capture reads the
 * start and draws the whole list at once; Seek just interpolates in it, so the same progress gives
 * the same value until the next capture. The generator is shared by the shakes, so the directions
 * one gets depend on what was drawn before it.
 */
#include "engine/tween/ShakeTweener.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {
std::mt19937& ShakeRandom() {
    static std::mt19937 generator(0x5eedu);
    return generator;
}
// lo must not exceed hi; clamping randomness_ to at least 0 keeps the range in Capture valid.
float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(ShakeRandom()); }
}  // namespace

ShakeTweener::ShakeTweener(Getter getter, Setter setter, float seconds, Vector2 strength, int vibrato,
                           float randomness, bool fadeOut)
    : getter_(std::move(getter)), setter_(std::move(setter)), strength_(strength), vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)), fadeOut_(fadeOut) {
    duration = seconds;
}

void ShakeTweener::ReleaseFunctions() {
    TweenCore::ReleaseFunctions();
    getter_ = nullptr;
    setter_ = nullptr;
}

void ShakeTweener::Capture() {
    if (!LivesAlive() || !getter_) return;
    start_ = getter_();
    // At least 2 points, because the fade divides by count - 1. Vibrato 10 over 0.5 s gives 5:
    // four shakes fading 1, 0.75, 0.5, 0.25, then the closing zero.
    const int count = std::max(2, static_cast<int>(std::lround(vibrato_ * std::max(0.0f, duration))));
    offsets_.clear();
    float angle = Uniform(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) angle += 180.0f + Uniform(-randomness_, randomness_);
        const float fade = fadeOut_ ? static_cast<float>(count - 1 - i) / (count - 1) : 1.0f;
        const float rad = angle * kDegToRad;
        offsets_.push_back({std::cos(rad) * strength_.x * fade, std::sin(rad) * strength_.y * fade});
    }
    offsets_.push_back({0.0f, 0.0f});
}

void ShakeTweener::Seek(int loop, double pos) {
    if (!LivesAlive()) {
        KillSilently();
        return;
    }
    if (!setter_ || offsets_.empty()) return;
    // Eases that overshoot are cut off here, since a negative value could not be turned into an
    // index.
    const float e = std::clamp(Progress(loop, pos), 0.0f, 1.0f);
    // With 5 offsets, e = 0.5 gives 2.5: halfway from offsets_[1] to offsets_[2]. At e = 1 the
    // index is capped at the last entry.
    const float along = e * static_cast<float>(offsets_.size());
    const size_t index = std::min(offsets_.size() - 1, static_cast<size_t>(along));
    const Vector2 before = index == 0 ? Vector2{} : offsets_[index - 1];
    const float f = e >= 1.0f ? 1.0f : along - static_cast<float>(index);
    Vector2 value = start_ + Vector2::Lerp(before, offsets_[index], f);
    if (snapping) value = {std::round(value.x), std::round(value.y)};
    setter_(value);
}

}  // namespace engine
