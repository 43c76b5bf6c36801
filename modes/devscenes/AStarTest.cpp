/*
 * Walks a figure along waypoints and freezes game time at every waypoint event until the secondary
 * button is pressed. Start collects the positions and begins the tween, whose waypoint callback
 * stops the clock and picks the figure's facing; Update starts the clock again.
 */
#include "modes/devscenes/AStarTest.h"

#include "data/RecordManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PropertyReader.h"
#include "framework/managers/Debuger.h"
#include "modes/devscenes/PathFinderScenes.h"

namespace modes {

void AStarTest::ApplyProperties(const nlohmann::json& properties) {
    engine::PropertyReader p(properties, *this);
    if (p.Has("player")) player = p.Node("player");
    path = PathFinderScenes::NodeList(properties, "path", *this, kMaxWaypoints);
}

void AStarTest::Start() {
    engine::GameObject* walker = player.Get();
    if (!walker || !armatures.Load(walker)) return;
    armatures.ShowFront();
    // The start position takes index 0, so the tween's waypoint index can be used on walk_
    // directly.
    walk_ = {walker->Rect().Position()};
    for (const auto& waypoint : path)
        if (engine::GameObject* node = waypoint.Get()) waypoints_.push_back(node->Rect().Position());
    walk_.insert(walk_.end(), waypoints_.begin(), waypoints_.end());
    DoPath();
}

void AStarTest::DoPath() {
    engine::GameObject* walker = player.Get();
    if (!walker || waypoints_.empty()) return;
    // The time grows with the route: three waypoints take 6 seconds, not counting the halts.
    engine::Tweens::Path(&walker->Rect(), waypoints_, kSecondsPerWaypoint * static_cast<float>(waypoints_.size()),
                         engine::PathType::Linear, 10)
        .OnWaypointChange([this](int index) { OnWaypointChange(index); });
}

void AStarTest::OnWaypointChange(int index) {
    framework::Debuger::Log("OnWaypointChange: " + std::to_string(index));
    engine::Time::SetTimeScale(0.0f);
    engine::GameObject* walker = player.Get();
    // With three waypoints walk_ holds four points: index 1 faces from walk_[1] to walk_[2], while
    // index 3 has no next point and returns.
    const size_t at = static_cast<size_t>(index);
    // The figure faces the step it takes next; at the last waypoint it keeps its last facing.
    if (index <= 0 || !walker || at + 1 >= walk_.size()) return;
    const float threshold = WalkingArmatures::Threshold(data::RecordManager::Instance().CardSizeMode());
    armatures.DoMoveAnim(walk_[at], walk_[at + 1], walker->Rect().Position(), threshold);
}

void AStarTest::Update() {
    if (engine::Input::SecondaryPressedThisFrame()) engine::Time::SetTimeScale(1.0f);
}

}  // namespace modes
