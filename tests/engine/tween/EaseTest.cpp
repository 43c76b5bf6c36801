/*
 * Compares EaseValue with values worked out from the curves' formulas and checks the properties
 * the curves share. One table holds single points with their expected values, the other lists the
 * eases that the start, end and clamping checks run through. Further tests sample the curves that
 * swing past their ends, and cover the default ease and the parsing of names. EaseValue is called
 * directly with a progress, so no engine, clock or tween is needed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EaseValue;

namespace {

// Own constant, so the expected values do not lean on one from the code under test.
constexpr float kPi = 3.14159265358979f;

// One point on one curve. The name is there only for the failure message, since an enum value
// would print as a number.
struct EaseCase {
    Ease ease;
    const char* name;
    float at;        // progress
    float expected;  // eased value from the curve's formula
};

// Chosen points of each curve, from the closed forms (t^n, sines, 2^(10t-10), circles,
// Back with s = 1.70158, the piecewise Bounce).
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.3f, 0.3f},
    {Ease::InSine, "InSine", 0.5f, 1.0f - std::cos(kPi / 4)},
    {Ease::OutSine, "OutSine", 0.5f, std::sin(kPi / 4)},
    {Ease::InOutSine, "InOutSine", 0.25f, (1.0f - std::cos(kPi / 4)) / 2},
    {Ease::InQuad, "InQuad", 0.5f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.5f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.25f, 0.125f},
    {Ease::InOutQuad, "InOutQuad", 0.75f, 0.875f},
    {Ease::InCubic, "InCubic", 0.5f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.5f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.25f, 0.0625f},
    {Ease::InQuart, "InQuart", 0.5f, 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.5f, 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.25f, 0.03125f},
    {Ease::InQuint, "InQuint", 0.5f, 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.5f, 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.75f, 1.0f - 0.015625f},
    {Ease::InExpo, "InExpo", 0.5f, 1.0f / 32},
    {Ease::OutExpo, "OutExpo", 0.5f, 1.0f - 1.0f / 32},
    {Ease::InOutExpo, "InOutExpo", 0.25f, 1.0f / 64},
    {Ease::InCirc, "InCirc", 0.5f, 1.0f - std::sqrt(0.75f)},
    {Ease::OutCirc, "OutCirc", 0.5f, std::sqrt(0.75f)},
    {Ease::InOutCirc, "InOutCirc", 0.25f, (1.0f - std::sqrt(0.75f)) / 2},
    {Ease::InBack, "InBack", 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
    {Ease::OutBack, "OutBack", 0.5f, 1.0f - (2.70158f * 0.125f - 1.70158f * 0.25f)},
    {Ease::InBounce, "InBounce", 0.5f, 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.5f, 0.765625f},
    {Ease::OutBounce, "OutBounce", 0.8f, 7.5625f * (0.8f - 2.25f / 2.75f) * (0.8f - 2.25f / 2.75f) + 0.9375f},
    {Ease::InOutBounce, "InOutBounce", 0.75f, (1.0f + 0.765625f) / 2},
    {Ease::OutElastic, "OutElastic", 0.5f,
     std::pow(2.0f, -5.0f) * std::sin((5.0f - 0.75f) * (2 * kPi / 3)) + 1.0f},
    {Ease::InElastic, "InElastic", 0.5f, -std::pow(2.0f, -5.0f) * std::sin((5.0f - 10.75f) * (2 * kPi / 3))},
};

// Kept by hand, as C++ cannot walk an enum: an ease left out is silently not checked. Unset is not
// listed, having its own test. InOutBack and InOutElastic have no row in kCases, so the ends and
// the midpoint are what is checked of them.
const Ease kAllEases[] = {
    Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart, Ease::OutQuart, Ease::InOutQuart,
    Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo, Ease::OutExpo, Ease::InOutExpo,
    Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, Ease::InBack, Ease::OutBack, Ease::InOutBack,
    Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
};

}  // namespace

// Some rows worked out: InOutQuint at 0.75 is 1 - 16 * 0.25^5 = 0.984375. OutBounce at 0.5 falls
// in the second piece, 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625, and InBounce is its
// mirror, 1 - 0.765625 = 0.234375. InOutExpo at 0.25 is half of 2^-5, or 1/64.
TEST(Ease, ChosenPointsMatchTheirFormulas) {
    for (const EaseCase& c : kCases)
        EXPECT_NEAR(EaseValue(c.ease, c.at), c.expected, 1e-5f) << c.name << " at " << c.at;
}

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndInOutPassesTheMiddle) {
    for (Ease e : kAllEases) {
        // The bare InExpo formula gives 2^-10, about 0.001, at progress 0. The tight tolerance
        // therefore asks for true ends, without which a tween would jump as it starts or stops.
        EXPECT_NEAR(EaseValue(e, 0.0f), 0.0f, 1e-6f) << static_cast<int>(e);
        EXPECT_NEAR(EaseValue(e, 1.0f), 1.0f, 1e-6f) << static_cast<int>(e);
        // Outside [0, 1] the progress is clamped.
        EXPECT_NEAR(EaseValue(e, 1.5f), 1.0f, 1e-6f) << static_cast<int>(e);
        EXPECT_NEAR(EaseValue(e, -0.5f), 0.0f, 1e-6f) << static_cast<int>(e);
    }
    // An in-out curve is two mirrored halves that meet at (0.5, 0.5). The looser tolerance allows
    // for rounding in the sines and powers.
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                   Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutBounce, Ease::InOutElastic})
        EXPECT_NEAR(EaseValue(e, 0.5f), 0.5f, 1e-5f) << static_cast<int>(e);
}

TEST(Ease, BackAndElasticOvershootWhileBounceStaysInside) {
    // Minima start at 1 and maxima at 0. The curves reach both values themselves, so these starts
    // cannot widen the range that is found.
    float backMax = 0, elasticMax = 0, inBackMin = 1, bounceMin = 1, bounceMax = 0;
    // Counts in integers, so the last sample is exactly 1 and no rounding error builds up in t.
    for (int i = 0; i <= 1000; ++i) {
        const float t = i / 1000.0f;
        backMax = std::max(backMax, EaseValue(Ease::OutBack, t));
        inBackMin = std::min(inBackMin, EaseValue(Ease::InBack, t));
        elasticMax = std::max(elasticMax, EaseValue(Ease::OutElastic, t));
        bounceMin = std::min(bounceMin, EaseValue(Ease::OutBounce, t));
        bounceMax = std::max(bounceMax, EaseValue(Ease::OutBounce, t));
    }
    EXPECT_NEAR(backMax, 1.1f, 0.01f);  // the classic 10 % overshoot of s = 1.70158
    // InBack is OutBack turned around, 1 - OutBack(1 - t), so a peak of 1.1 becomes a dip to -0.1.
    EXPECT_NEAR(inBackMin, -0.1f, 0.01f);
    EXPECT_GT(elasticMax, 1.05f);
    EXPECT_GE(bounceMin, 0.0f);
    // The margin is for float rounding only; the curve itself touches 1 at each bounce.
    EXPECT_LE(bounceMax, 1.0f + 1e-6f);
    // A bigger overshoot goes further.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.6f, 3.0f), EaseValue(Ease::OutBack, 0.6f));
}

TEST(Ease, UnsetIsTheDefaultAndNamesParse) {
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
    // At the midpoint both give 0.75, where Linear would give 0.5.
    EXPECT_FLOAT_EQ(EaseValue(Ease::Unset, 0.5f), EaseValue(Ease::OutQuad, 0.5f));
    EXPECT_EQ(engine::EaseFromName("InOutQuart"), Ease::InOutQuart);
    EXPECT_EQ(engine::EaseFromName("OutBounce"), Ease::OutBounce);
    // Names are matched with their exact case. An unknown name gives Unset, which EaseValue then
    // treats as OutQuad, so a misspelt name still moves.
    EXPECT_EQ(engine::EaseFromName("outbounce"), Ease::Unset);
    EXPECT_EQ(engine::EaseFromName(""), Ease::Unset);
}
