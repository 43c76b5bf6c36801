#pragma once
// The arithmetic shared by the snap-scroll components: the snap positions of a scrolled content
// with n children one step apart, the nearest of them to a released position, and one frame of
// the eased settle. Kept apart from the components so that it can be checked without a scene.
#include <cstddef>
#include <optional>
#include <vector>

namespace lobby {

struct SnapPositions {
    // The glide component's positions of the content's local x: 0, 0, -d, ..., -(n-3)d, -(n-3)d
    // (n entries; 0, 0, 0 for three children or fewer). The first and last two are equal, so the
    // first and last child settle on the same place as their neighbour.
    static std::vector<float> Gliding(size_t childCount, float step);
    // The eased horizontal component's anchored x: x0, x0 - d, ..., x0 - (n-3)d and that last
    // one again (n - 1 entries; x0, x0 for three children or fewer).
    static std::vector<float> EasedHorizontal(size_t childCount, float x0, float step);
    // The eased vertical component's anchored y: y0, y0 + d, ..., y0 + (n-1)d (n entries).
    static std::vector<float> EasedVertical(size_t childCount, float y0, float step);

    // Index of the entry nearest to `current`; equal distances go to the lower index. With
    // `pairedEnds` the first entry is compared by the second's value and the last by the one
    // before it (the glide component's list, whose ends are pairs). Nothing for an empty list.
    static std::optional<size_t> Nearest(const std::vector<float>& positions, float current, bool pairedEnds);

    // One frame of the eased settle: the blend of `current` and `target` by rate x dt (at most
    // 1). `arrived` turns true once the result is closer than kArriveDistance to the target.
    static constexpr float kArriveDistance = 0.01f;
    static float EaseStep(float current, float target, float rate, float dt, bool& arrived);
};

}  // namespace lobby
