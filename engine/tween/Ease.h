#pragma once
// Easing curves: each maps the linear progress t in [0, 1] to the eased progress, with
// Ease(0) = 0 and Ease(1) = 1. Back overshoots (by `overshoot`, 1.70158 by default), Elastic
// oscillates around the ends and Bounce rebounds off the end value. Formulas are the classic
// Penner curves.
#include <string_view>

namespace engine {

enum class Ease {
    Unset,  // the default ease (OutQuad) for tweens, Linear for sequences
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The ease a tween gets when none is set.
constexpr Ease kDefaultEase = Ease::OutQuad;
constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress of `t` (clamped to [0, 1]). Unset evaluates as the default ease.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

// The ease named like the enumerator ("OutBack"), for layout data; Unset when unknown.
Ease EaseFromName(std::string_view name);

}  // namespace engine
