/*
 * Drives a position along a straight line with parabolic arcs added to y. Capture fixes both end
 * points from the live value, and Seek then computes the position from them alone, so it must come
 * after Capture. The line uses eased progress while the arcs use plain time.
 */
#include "engine/tween/JumpTweener.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpTweener::JumpTweener(Getter getter, Setter setter, Vector2 end, float height, int jumps, float seconds)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), height_(height), jumps_(std::max(1, jumps)) {
    duration = seconds;
}

void JumpTweener::ReleaseFunctions() {
    TweenCore::ReleaseFunctions();
    getter_ = nullptr;
    setter_ = nullptr;
}

void JumpTweener::Capture() {
    if (!LivesAlive() || !getter_) return;
    from_ = getter_();
    to_ = relative ? from_ + end_ : end_;
}

void JumpTweener::Seek(int loop, double pos) {
    if (!LivesAlive()) {
        KillSilently();
        return;
    }
    if (!setter_) return;
    const bool backward = loopType == LoopType::Yoyo && (loop % 2) == 1;
    double linear = duration > 0.0f ? pos / duration : 1.0;
    // Arcs are timed without Progress, so the yoyo return has to be mirrored here by hand.
    if (backward) linear = 1.0 - linear;
    const float e = Progress(loop, pos);
    Vector2 p = Vector2::Lerp(from_, to_, e);
    // Arc k of the jumps covers linear time [k / jumps, (k + 1) / jumps].
    const double phase = std::clamp(linear, 0.0, 1.0) * jumps_;
    // u is the share of the current arc. With 2 jumps, linear = 0.25 gives phase 0.5 and u = 0.5,
    // so 4 * 0.5 * 0.5 = 1 adds the full height; at u = 0 nothing is added.
    const double u = phase - std::floor(phase);
    if (linear < 1.0) p.y += static_cast<float>(4.0 * u * (1.0 - u)) * height_;
    if (snapping) p = {std::round(p.x), std::round(p.y)};
    setter_(p);
}

}  // namespace engine
