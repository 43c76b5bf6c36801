/*
 * Turns a curve choice and a linear progress into an eased progress. EaseValue clamps its input
 * and then either computes the curve inline or hands over to the bounce, elastic and power
 * helpers, which rely on that clamp and do not repeat it for out-of-range powers. EaseFromName is
 * the separate text route, mapping a name to the enumerator that EaseValue takes. The code keeps
 * no state, so calls are independent and may come in any order.
 */
#include "engine/tween/Ease.h"

#include "engine/Math.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {


// Four parabolas of the same steepness, each shifted so that neighbours meet at 1. As n equals d
// squared, the first reaches 1 at t = 1/d, about 0.364. The second is centred on 1.5/d and spans
// 0.5/d to either side, so it adds 0.25 to its low point of 0.75 and also ends at 1. Changing n, d
// or an offset alone opens a gap between the pieces.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The ends are returned exactly because the formula misses at 0, where it gives about -0.0005.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
}

float OutElastic(float t) {
    // Here the formula misses at the other end: t = 1 would give about 1.0005, leaving the value
    // slightly past its target.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
}

// Both halves meet at 0.5: with t = 0.5 the power is 1 and the sine is -1, so the first branch
// gives 1/2 and the second -1/2 + 1.
float InOutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    constexpr float c = 2.0f * kPi / 4.5f;
    if (t < 0.5f) return -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f;
    return std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c) / 2.0f + 1.0f;
}

// In/Out/InOut from one "in" power curve.
float InPow(float t, int p) { return std::pow(t, static_cast<float>(p)); }
// The "in" curve turned about the centre: 1 - in(1 - t).
float OutPow(float t, int p) { return 1.0f - std::pow(1.0f - t, static_cast<float>(p)); }
// The factor 2^(p-1) makes the first half end at 0.5 for every p. With p = 2, t = 0.25 gives 2 *
// 0.0625 = 0.125, and the mirrored t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPow(float t, int p) {
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(p - 1)) * std::pow(t, static_cast<float>(p))
                    : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(p)) / 2.0f;
}

}  // namespace

float EaseValue(Ease ease, float t, float s) {
    // The circular curves need this clamp, since t above 1 would put a negative number under their
    // square roots.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    // The recursion ends after one step as long as kDefaultEase is not Unset itself.
    case Ease::Unset: return EaseValue(kDefaultEase, t, s);
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    // 2^-10 is about 0.001 rather than 0, so both ends are pinned to keep the start from jumping.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : (t >= 1.0f ? 1.0f : std::pow(2.0f, 10.0f * t - 10.0f));
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : (t <= 0.0f ? 0.0f : 1.0f - std::pow(2.0f, -10.0f * t));
    case Ease::InOutExpo:
        if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    // The square term wins early on and pulls the result below 0: with s = 1.70158, t = 0.5 gives
    // 0.338 - 0.425, about -0.088. Callers must therefore accept results outside [0, 1].
    case Ease::InBack: return (s + 1.0f) * t * t * t - s * t * t;
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
        // The larger factor applies to both halves, which still join at 0.5 because s2 cancels out
        // at t = 0.5.
        const float s2 = s * 1.525f;
        if (t < 0.5f) return (4.0f * t * t * ((s2 + 1.0f) * 2.0f * t - s2)) / 2.0f;
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) / 2.0f;
    }
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached just for a value that matches no enumerator; it then acts as Linear.
    return t;
}

// Compares exactly, case included, so "outback" yields Unset. The array size must follow the list:
// an extra entry fails to compile, while a missing one leaves an empty name mapped to Unset.
Ease EaseFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Ease>, 31> kNames{{
        {"Linear", Ease::Linear},
        {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
        {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
        {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
        {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
        {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
        {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
    }};
    for (const auto& [n, e] : kNames)
        if (n == name) return e;
    return Ease::Unset;
}

}  // namespace engine
