#pragma once
// Moves a position along waypoints at an even speed (by length), starting from where the
// position is when the tween starts. Linear paths run straight between the points; smooth
// paths follow a Catmull-Rom curve sampled `resolution` times per segment.
// onWaypointChange(i) runs with 0 at the start and with i when waypoint i is reached (the
// given points are 1 .. n).
#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

class PathTweener final : public TweenCore {
public:
    using Getter = std::function<Vector2()>;
    using Setter = std::function<void(Vector2)>;

    PathTweener(Getter getter, Setter setter, std::vector<Vector2> points, float seconds, PathType type, int resolution);
    void ReleaseFunctions() override;

    // Point at `distance` along the sampled path (for tests and previews).
    Vector2 PointAt(double distance) const;
    double Length() const { return cumulative_.empty() ? 0.0 : cumulative_.back(); }

protected:
    void Capture() override;
    void Seek(int loop, double pos) override;

private:
    void BuildSamples(const std::vector<Vector2>& waypoints);
    // Index into samples_ of the segment holding `distance`.
    size_t SegmentAt(double distance) const;

    Getter getter_;
    Setter setter_;
    std::vector<Vector2> points_;
    PathType type_;
    int resolution_;
    std::vector<Vector2> samples_;
    std::vector<double> cumulative_;      // path length up to each sample
    std::vector<int> sampleWaypoint_;     // waypoint reached at each sample
    int waypoint_ = -1;
};

}  // namespace engine
