#pragma once
// Developer scene "path-walk": the walking figure of the card walk follows a row of waypoints,
// halting at each one (the game's time scale drops to 0) until the right mouse button is
// pressed. At each waypoint after the first the figure turns to face its next step.
//   {"type": "AStarTest", "player": "Board/Player", "path": ["Board/Waypoints/W0", ...]}
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "modes/pathfinder/WalkingArmatures.h"

namespace modes {

class AStarTest : public engine::Component {
public:
    static constexpr float kSecondsPerWaypoint = 2.0f;
    static constexpr size_t kMaxWaypoints = 64;

    engine::Ref<engine::GameObject> player;
    std::vector<engine::Ref<engine::GameObject>> path;
    WalkingArmatures armatures;

    void ApplyProperties(const nlohmann::json& properties) override;
    void DoPath();
    void OnWaypointChange(int index);

protected:
    void Start() override;
    void Update() override;

private:
    // The walk's points: the player's own position first, then each waypoint's.
    std::vector<engine::Vector2> walk_;
    std::vector<engine::Vector2> waypoints_;
};

}  // namespace modes
