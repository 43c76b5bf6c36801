/*
 * Builds, copies and prints one grid point. Clone goes through the constructor and carries over
 * only the obstacle flag besides, so the search marks stay at their defaults.
 */
#include "modes/pathfinder/AStarPoint.h"

namespace modes {

AStarPoint::AStarPoint(int X, int Y, engine::GameObject* currentObj)
    : gameObject(currentObj), position(static_cast<float>(X), static_cast<float>(Y)), posX(X), posY(Y) {}

AStarPoint AStarPoint::Clone() const {
    AStarPoint point(posX, posY, gameObject.Get());
    point.isObstacle = isObstacle;
    return point;
}

std::string AStarPoint::GetString() const {
    const engine::GameObject* view = gameObject.Get();
    // A point without a view prints an empty name.
    return "x:" + std::to_string(posX) + " y:" + std::to_string(posY) + " name:" + (view ? view->Name() : std::string()) +
           " isObstacle:" + (isObstacle ? "True" : "False");
}

}  // namespace modes
