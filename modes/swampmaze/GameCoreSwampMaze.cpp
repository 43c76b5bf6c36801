/*
 * Draws the corner pieces for each card and plans which cells get called. DrawCorners fills
 * dictOfCellPosOrder, which PosOrderOf hands to the planner and to the cards; BoatWay searches a
 * way between two of those corners. Corners therefore have to be drawn before a plan or a tips
 * list is built.
 */
#include "modes/swampmaze/GameCoreSwampMaze.h"

#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"
#include "modes/frame/CardPointGrid.h"
#include "modes/frame/ModePlanning.h"

namespace modes {

void GameCoreSwampMaze::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
}

void GameCoreSwampMaze::SetThreeObsInCol1_3(AStarAlgorithm& aStarAlgorithm, std::vector<int>& banClickPos) {
    ModePlanning::DrawThreeObstacles([&aStarAlgorithm](int row, int col) { aStarAlgorithm.SetObstacle(row, col); },
                                     banClickPos);
}

const std::vector<int>& GameCoreSwampMaze::PosOrderOf(int cardIndex) const {
    // A shared empty list lets the method return a reference for an unknown card too. A reference
    // to a stored list is valid only until DrawCorners clears the map.
    static const std::vector<int> none;
    auto it = dictOfCellPosOrder.find(cardIndex);
    return it == dictOfCellPosOrder.end() ? none : it->second;
}

void GameCoreSwampMaze::DrawCorners(int cardCount) {
    dictOfCellPosOrder.clear();
    for (int k = 0; k < cardCount; ++k) {
        // Positions of the corners on a 5 by 5 card. Shuffling and dropping the first leaves three
        // distinct ones: {20, 0, 24, 4} becomes chaser 0, boat 24, goal 4.
        std::vector<int> corners{0, 4, 20, 24};
        framework::ArrayHelper::UpSet(corners);
        corners.erase(corners.begin());
        dictOfCellPosOrder[k] = corners;
    }
}

std::vector<int> GameCoreSwampMaze::BoatWay(int cardIndex, std::vector<int>* banClickPos) {
    const std::vector<int>& order = PosOrderOf(cardIndex);
    if (order.size() < 3) return {};
    AStarAlgorithm search;
    search.CreatDefault();
    // The obstacles must be on the grid before the search, so that the way found leads around
    // them.
    if (banClickPos) SetThreeObsInCol1_3(search, *banClickPos);
    AStarPoint* boat = CardPointGrid::PointAt(*search.pointGrid, order[1]);
    AStarPoint* goal = CardPointGrid::PointAt(*search.pointGrid, order[2]);
    return CardPointGrid::Positions(search.FindPath(boat, goal));
}

void GameCoreSwampMaze::CalulateCardAndBallInfo() {
    const int n = PlayCardNum();
    ModePlanning::PlanOwnCards(*this, [this, n] { DrawCorners(n); }, [this](int k, bool plannedToWin) {
        ModeCardPlan plan;
        plan.lightenList = PosOrderOf(k);
        // Only a winning card gets a way; the same call fills banClickPos with the drawn
        // obstacles.
        if (plannedToWin) plan.canClickPos = BoatWay(k, &plan.banClickPos);
        plan.topUpTo = 15;
        return plan;
    });
}

std::vector<int> GameCoreSwampMaze::RebuildForTipsData(int) {
    std::vector<int> positions = BoatWay(0, nullptr);
    const int diagonal = engine::Random::Range(1, 4);
    // Picks a cell with equal row and column: a draw of 2 gives 2 + 2 * 5 = 12, which splits below
    // into 2 and 2.
    positions.push_back(diagonal + diagonal * 5);
    std::vector<int> balls;
    for (int pos : positions)
        if (const core::Cell* cell = GetCellData(0, pos % 5, pos / 5)) balls.push_back(cell->CellId);
    framework::ArrayHelper::UpSet(balls);
    return balls;
}

}  // namespace modes
