/*
 * Moves a position along waypoints at a speed set by distance rather than by point count. Capture
 * reads the start, joins it to the given points and has BuildSamples turn them into a polyline
 * with running lengths. Seek converts progress to a distance, looks up the point on that polyline,
 * and reports waypoint changes through the callback. The three sample vectors run in parallel and
 * must be rebuilt together.
 */
#include "engine/tween/PathTweener.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 just shape the tangents, so the curve passes
// through its waypoints.
Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) * 0.5f;
}
}  // namespace

PathTweener::PathTweener(Getter getter, Setter setter, std::vector<Vector2> points, float seconds, PathType type,
                         int resolution)
    : getter_(std::move(getter)), setter_(std::move(setter)), points_(std::move(points)), type_(type),
      resolution_(std::max(1, resolution)) {
    duration = seconds;
}

void PathTweener::ReleaseFunctions() {
    TweenCore::ReleaseFunctions();
    getter_ = nullptr;
    setter_ = nullptr;
}

void PathTweener::Capture() {
    if (!LivesAlive() || !getter_) return;
    std::vector<Vector2> waypoints;
    const Vector2 start = getter_();
    waypoints.push_back(start);
    for (Vector2 p : points_) waypoints.push_back(relative ? start + p : p);
    BuildSamples(waypoints);
}

// Needs at least one waypoint, which Capture ensures by pushing the start first. A smooth path
// with 2 given points and resolution 10 yields 1 + 2 * 10 = 21 samples.
void PathTweener::BuildSamples(const std::vector<Vector2>& w) {
    samples_.clear();
    sampleWaypoint_.clear();
    samples_.push_back(w.front());
    sampleWaypoint_.push_back(0);
    for (size_t i = 1; i < w.size(); ++i) {
        if (type_ == PathType::Linear) {
            samples_.push_back(w[i]);
            sampleWaypoint_.push_back(static_cast<int>(i));
            continue;
        }
        // The first and last segments lack an outer neighbour, so one is made by reflecting the
        // segment's far point through its near end.
        const Vector2 p0 = i >= 2 ? w[i - 2] : w[i - 1] * 2.0f - w[i];
        const Vector2 p3 = i + 1 < w.size() ? w[i + 1] : w[i] * 2.0f - w[i - 1];
        for (int s = 1; s <= resolution_; ++s) {
            samples_.push_back(CatmullRom(p0, w[i - 1], w[i], p3, static_cast<float>(s) / resolution_));
            // Samples inside a segment still count as the previous waypoint; the last one lands on
            // waypoint i.
            sampleWaypoint_.push_back(s == resolution_ ? static_cast<int>(i) : static_cast<int>(i) - 1);
        }
    }
    cumulative_.assign(samples_.size(), 0.0);
    for (size_t i = 1; i < samples_.size(); ++i)
        cumulative_[i] = cumulative_[i - 1] + Vector2::Distance(samples_[i - 1], samples_[i]);
}

// Finds the last sample at or before the distance. With lengths 0, 5, 5, 10 a distance of 5 gives
// index 2, stepping over the zero-length segment. At the full length it returns the last sample,
// which starts no segment, so PointAt caps the index.
size_t PathTweener::SegmentAt(double distance) const {
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    size_t index = static_cast<size_t>(it - cumulative_.begin());
    return index == 0 ? 0 : index - 1;
}

Vector2 PathTweener::PointAt(double distance) const {
    if (samples_.empty()) return {};
    if (samples_.size() == 1 || distance <= 0.0) return samples_.front();
    if (distance >= Length()) return samples_.back();
    const size_t i = std::min(SegmentAt(distance), samples_.size() - 2);
    const double span = cumulative_[i + 1] - cumulative_[i];
    const float f = span > 0.0 ? static_cast<float>((distance - cumulative_[i]) / span) : 1.0f;
    return Vector2::Lerp(samples_[i], samples_[i + 1], f);
}

void PathTweener::Seek(int loop, double pos) {
    if (!LivesAlive()) {
        KillSilently();
        return;
    }
    if (!setter_ || samples_.empty()) return;
    const double distance = Progress(loop, pos) * Length();
    Vector2 p = PointAt(distance);
    if (snapping) p = {std::round(p.x), std::round(p.y)};
    setter_(p);
    // The tolerance lets rounding just short of the end still count as reaching the last waypoint.
    const bool atEnd = distance >= Length() - 1e-6;
    const int reached = atEnd ? sampleWaypoint_.back() : sampleWaypoint_[SegmentAt(distance)];
    if (reached == waypoint_) return;
    // Every waypoint passed in this step is reported, in order.
    const int first = reached > waypoint_ && waypoint_ >= 0 ? waypoint_ + 1 : reached;
    // Stored before the callbacks run, and also when they are off, so a silent move is not
    // reported later. A step from waypoint 1 to 3 reports 2 and 3; a step back from 3 to 1 reports
    // 1.
    waypoint_ = reached;
    if (!renderCallbacks_ || !onWaypointChange) return;
    for (int w = first; w <= reached; ++w)
        if (!Call([this, w] { onWaypointChange(w); })) return;
}

}  // namespace engine
