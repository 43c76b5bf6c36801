#pragma once
// Developer scene "path-ring": a 10 x 10 board of point buttons for the ring query. Clicks set
// the start and the end point in turn (the first click the start); Q, W and E grey the free
// points at distance 1, 2 and 3 around the end point. Before an end point is chosen the keys
// do nothing.
#include <vector>

#include "engine/Component.h"
#include "modes/devscenes/PointInfo.h"
#include "modes/pathfinder/AStarAlgorithmEx.h"
#include "modes/pathfinder/AStarGrid.h"

namespace modes {

class PathTesta : public engine::Component {
public:
    static constexpr int kSide = 10;

    AStarAlgorithmEx aStarAlgorithmEx;
    std::vector<engine::Ref<PointInfo>> pointInfos;
    AStarGrid aStarPoints;
    bool isStart = false;  // the next click sets the start
    AStarPoint* startPoint = nullptr;
    AStarPoint* endPoint = nullptr;

    void ClickSelf(AStarPoint* point);
    // Greys the images of the ring at `distance` around the end point.
    void ShowRing(int distance);

protected:
    void Start() override;
    void Update() override;

private:
    void Mark(AStarPoint* point, engine::Color colour);
};

}  // namespace modes
