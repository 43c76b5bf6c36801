#include "modes/squarebomb/GameCoreSquareBomb.h"

#include "core/cards/Card.h"
#include "core/planning/CardGroup.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"
#include "modes/frame/ModePlanning.h"

namespace modes {

std::array<int, 4> GameCoreSquareBomb::GetBombPos(int startPos) {
    const int side = (startPos % 5) < 4 ? startPos + 1 : startPos - 1;
    const bool downward = startPos + 5 < 25;
    return {startPos, side, downward ? startPos + 5 : startPos - 5, downward ? side + 5 : side - 5};
}

void GameCoreSquareBomb::PrepareCellBoard_Mode() {
    DefaultLightedNum = 0;
    currentBingoLimitCount = 1;
}

void GameCoreSquareBomb::CalulateCardAndBallInfo() {
    ModePlanning::PlanOwnCards(*this, {}, [](int, bool plannedToWin) {
        ModeCardPlan plan;
        if (plannedToWin) {
            const int bombs = engine::Random::Range(5, 7);
            plan.canClickPos = core::CardGroup::GetRandomChildPos(3 * bombs);
            plan.topUpTo = 15;
        } else {
            // No top-up: exactly these cells carry planned numbers.
            plan.canClickPos = core::CardGroup::GetRandomChildPos(kLoserPlannedCells);
            plan.topUpTo = 0;
        }
        return plan;
    });
}

std::vector<int> GameCoreSquareBomb::RebuildForTipsData(int) {
    std::vector<int> balls;
    for (int pos : core::CardGroup::GetRandomChildPos(kTipsCells))
        if (const core::Cell* cell = GetCellData(0, pos % 5, pos / 5)) balls.push_back(cell->CellId);
    framework::ArrayHelper::UpSet(balls);
    return balls;
}

}  // namespace modes
