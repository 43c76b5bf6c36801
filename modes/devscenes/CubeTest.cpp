/*
 * Lets a developer try the grid path search by pressing Q. Start lays a grid over the children of
 * the cell parent and marks the obstacles, which needs the properties to be read already. Each
 * press then searches from corner to corner, logs the route and sends the player along it. The
 * search, the log and the walk share pathPosStack, whose points lead back to the cell objects.
 */
#include "modes/devscenes/CubeTest.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PropertyReader.h"
#include "framework/managers/Debuger.h"
#include "modes/devscenes/PathFinderScenes.h"

namespace modes {

void CubeTest::ApplyProperties(const nlohmann::json& properties) {
    engine::PropertyReader p(properties, *this);
    if (p.Has("player")) player = p.Node("player");
    if (p.Has("cellParent")) cellParent = p.Node("cellParent");
    tObstacle = PathFinderScenes::NodeList(properties, "tObstacle", *this, 25);
}

void CubeTest::Start() {
    engine::GameObject* cells = cellParent.Get();
    const int side = AStarAlgorithm::XLength;
    // Checked up front because the grid asks for a child at every index from 0 to side * side - 1.
    if (!cells || cells->ChildCount() < static_cast<size_t>(side * side)) {
        engine::Log::Error("CubeTest: the cell parent needs 25 cells");
        return;
    }
    pointGrid = std::make_shared<AStarGrid>(side, side, [cells, side](int x, int y) {
        // Here x is the row and y the column: with five cells a side, (1, 2) is child 7.
        return cells->Child(static_cast<size_t>(x * side + y));
    });
    myAlgorithm.pointGrid = pointGrid;
    for (const auto& obstacle : tObstacle) {
        engine::GameObject* node = obstacle.Get();
        // Only direct children of the cell parent count, as the sibling index of any other node
        // says nothing about a place in the grid.
        if (!node || node->Parent() != cells) continue;
        const int index = node->SiblingIndex();
        // This reverses the mapping used for the grid: child 7 gives 7 / 5 = 1 and 7 % 5 = 2.
        myAlgorithm.SetObstacle(index / side, index % side);
    }
}

void CubeTest::Update() {
    if (engine::Input::LetterPressedThisFrame('q')) Relocate();
}

void CubeTest::Relocate() {
    // The grid is missing when Start gave up for lack of cells, and Q then does nothing.
    if (!pointGrid) return;
    startPos = pointGrid->At(0, 0);
    endPos = pointGrid->At(4, 4);
    const engine::GameObject* endObject = endPos->gameObject.Get();
    framework::Debuger::Log("endPos: " + (endObject ? endObject->Name() : std::string()));
    pathPosStack = myAlgorithm.FindPath(startPos, endPos);
    // With no way through, the player is left alone, and a walk already under way carries on.
    if (pathPosStack.empty()) return;
    framework::Debuger::Log("pathPosStack.count: " + std::to_string(pathPosStack.size()) + "  pointGrid : " +
                            std::to_string(pointGrid->Rows() * pointGrid->Cols()));
    std::string names;
    for (const AStarPoint* point : pathPosStack) {
        const engine::GameObject* view = point->gameObject.Get();
        names += (view ? view->Name() : std::string()) + " ";
    }
    framework::Debuger::Log("pathName : " + names);
    DoMove();
}

void CubeTest::DoMove() {
    engine::GameObject* walker = player.Get();
    if (!walker) return;
    std::vector<engine::Vector2> points;
    for (const AStarPoint* point : pathPosStack)
        if (const engine::GameObject* view = point->gameObject.Get()) points.push_back(view->Rect().Position());
    // A new walk replaces one still under way.
    engine::Tweens::Kill(&walker->Rect());
    // The time is fixed for the whole route, so a longer path is walked faster.
    engine::Tweens::Path(&walker->Rect(), points, kWalkSeconds, engine::PathType::Linear, 10);
}

}  // namespace modes
