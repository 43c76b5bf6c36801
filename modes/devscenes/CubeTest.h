#pragma once
// Developer scene "path-grid": a 5 x 5 board of cells, some of them obstacles; Q searches the
// way from the top-left cell to the bottom-right one, logs it and moves the player along it in
// 5 seconds.
//   {"type": "CubeTest", "player": "Board/Player", "cellParent": "Board/Cells",
//    "tObstacle": ["Board/Cells/Cell7", ...]}
#include <vector>

#include "engine/Component.h"
#include "modes/pathfinder/AStarAlgorithm.h"

namespace modes {

class CubeTest : public engine::Component {
public:
    static constexpr float kWalkSeconds = 5.0f;

    AStarAlgorithm myAlgorithm;
    std::shared_ptr<AStarGrid> pointGrid;
    std::vector<AStarPoint*> pathPosStack;
    AStarPoint* startPos = nullptr;
    AStarPoint* endPos = nullptr;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> cellParent;
    std::vector<engine::Ref<engine::GameObject>> tObstacle;

    void ApplyProperties(const nlohmann::json& properties) override;
    void Relocate();
    void DoMove();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace modes
