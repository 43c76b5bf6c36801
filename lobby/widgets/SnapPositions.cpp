/*
 * Computes snap lists, finds the nearest entry and advances the easing, all from its arguments and
 * without stored state. A component builds a list once, looks up a released position in it and
 * then feeds the chosen value to EaseStep frame by frame.
 */
#include "lobby/widgets/SnapPositions.h"

#include <algorithm>
#include <cmath>

namespace lobby {

std::vector<float> SnapPositions::Gliding(size_t childCount, float step) {
    if (childCount <= 3) return {0.0f, 0.0f, 0.0f};
    std::vector<float> positions;
    positions.reserve(childCount);
    positions.push_back(0.0f);
    // Writing the bound as i + 1 keeps the unsigned count from wrapping. Five children at step 100
    // give 0, 0, -100, -200, -200.
    for (size_t i = 1; i + 1 < childCount; ++i) positions.push_back(-static_cast<float>(i - 1) * step);
    positions.push_back(positions.back());
    return positions;
}

std::vector<float> SnapPositions::EasedHorizontal(size_t childCount, float x0, float step) {
    if (childCount <= 3) return {x0, x0};
    std::vector<float> positions;
    positions.reserve(childCount - 1);
    for (size_t i = 0; i + 2 < childCount; ++i) positions.push_back(x0 - static_cast<float>(i) * step);
    // The repeated tail is never chosen by Nearest without pairedEnds, since a tie keeps the lower
    // index; it can still be reached by index.
    positions.push_back(positions.back());
    return positions;
}

std::vector<float> SnapPositions::EasedVertical(size_t childCount, float y0, float step) {
    std::vector<float> positions;
    positions.reserve(childCount);
    for (size_t i = 0; i < childCount; ++i) positions.push_back(y0 + static_cast<float>(i) * step);
    return positions;
}

std::optional<size_t> SnapPositions::Nearest(const std::vector<float>& positions, float current, bool pairedEnds) {
    if (positions.empty()) return std::nullopt;
    const size_t last = positions.size() - 1;
    auto compared = [&](size_t i) {
        if (pairedEnds && positions.size() > 1) {
            if (i == 0) return positions[1];
            if (i == last) return positions[last - 1];
        }
        return positions[i];
    };
    size_t best = 0;
    float bestDistance = std::fabs(compared(0) - current);
    for (size_t i = 1; i <= last; ++i) {
        const float distance = std::fabs(compared(i) - current);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

float SnapPositions::EaseStep(float current, float target, float rate, float dt, bool& arrived) {
    // The clamp prevents overshoot on a long frame. At rate 9 and 0.02 s, t is 0.18 and a move
    // from 0 to 100 reaches 18; from about 0.111 s it lands in one step.
    const float t = std::clamp(rate * dt, 0.0f, 1.0f);
    const float next = current + (target - current) * t;
    arrived = std::fabs(next - target) < kArriveDistance;
    return next;
}

}  // namespace lobby
