#pragma once
// A node of the walking grid of a 5 x 5 card (or any grid): x is the row (0 at the top), y the
// column (0 at the left); the card position of point (x, y) is y + x * 5. A search leaves its
// marks on the points it opens (parent, F, G, H) until the next search clears or overwrites them.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace modes {

class AStarPoint {
public:
    // The point the search reached this one from; none for the start. It always lies in the same
    // grid, which owns both.
    AStarPoint* parentPoint = nullptr;
    // The cell view this point stands for; none for abstract grids.
    engine::Ref<engine::GameObject> gameObject;
    float F = 0.0f;  // G + H
    float G = 0.0f;  // cost recorded from the parent
    float H = 0.0f;  // Manhattan distance to the goal of the search that opened the point
    engine::Vector2 position;  // (x, y), used for the step cost
    int posX = 0;              // row
    int posY = 0;              // column
    bool isObstacle = false;

    AStarPoint() = default;
    AStarPoint(int X, int Y, engine::GameObject* currentObj = nullptr);

    // A new point at the same place with the same view object and obstacle flag, without a
    // parent and with F, G and H at 0.
    AStarPoint Clone() const;
    // "x:{0} y:{1} name:{2} isObstacle:{3}"
    std::string GetString() const;
    // Card position index: column + row * 5.
    int CardPosition() const { return posY + posX * 5; }
};

}  // namespace modes
