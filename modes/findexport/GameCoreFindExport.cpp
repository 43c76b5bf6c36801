/*
 * Plans Find Export cards around a way from the player to the export. PlanWay draws obstacles,
 * searches a path past them and reports both; the card planning uses them for winning cards, while
 * the tips turn the path into balls.
 */
#include "modes/findexport/GameCoreFindExport.h"

#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"
#include "modes/frame/CardPointGrid.h"
#include "modes/frame/ModePlanning.h"

namespace modes {

void GameCoreFindExport::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
}

void GameCoreFindExport::SetThreeObsInCol1_3(AStarAlgorithm& aStarAlgorithm, std::vector<int>& banClickPos) {
    ModePlanning::DrawThreeObstacles([&aStarAlgorithm](int row, int col) { aStarAlgorithm.SetObstacle(row, col); },
                                     banClickPos);
}

std::vector<int> GameCoreFindExport::PlanWay(std::vector<int>& banClickPos) {
    AStarAlgorithm search;
    search.CreatDefault();
    // Obstacles go in before the search, or the path could run through them.
    SetThreeObsInCol1_3(search, banClickPos);
    AStarPoint* from = CardPointGrid::PointAt(*search.pointGrid, playerPos);
    AStarPoint* to = CardPointGrid::PointAt(*search.pointGrid, exportPos);
    return CardPointGrid::Positions(search.FindPath(from, to));
}

void GameCoreFindExport::CalulateCardAndBallInfo() {
    ModePlanning::PlanOwnCards(*this, {}, [this](int, bool plannedToWin) {
        ModeCardPlan plan;
        plan.lightenList = {playerPos, masterPos, exportPos};
        if (plannedToWin) {
            plan.canClickPos = PlanWay(plan.banClickPos);
            plan.topUpTo = 15;
        } else {
            // A losing card gets no way and no banned positions, and a top-up of 16 to 18 instead
            // of 15.
            plan.topUpTo = engine::Random::Range(16, 19);
        }
        return plan;
    });
}

std::vector<int> GameCoreFindExport::RebuildForTipsData(int) {
    std::vector<int> banned;
    std::vector<int> balls;
    for (int pos : PlanWay(banned))
        if (const core::Cell* cell = GetCellData(0, pos % 5, pos / 5)) balls.push_back(cell->CellId);
    framework::ArrayHelper::UpSet(balls);
    return balls;
}

}  // namespace modes
