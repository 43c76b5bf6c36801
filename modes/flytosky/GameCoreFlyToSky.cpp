/*
 * Plans the cards of a Fly To Sky round and names its winning patterns. Preparing the board sets
 * the limits and collects the column patterns; planning then gives each card its banned and wanted
 * positions through PlanCard, and the tips demo draws its own short list of calls.
 */
#include "modes/flytosky/GameCoreFlyToSky.h"

#include <algorithm>

#include "core/cards/Card.h"
#include "core/rules/ClassicBingoType.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"

namespace modes {

void GameCoreFlyToSky::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
    const std::vector<std::string>& names = core::ClassicBingoType::BingoClassicTypes();
    // Takes the first five classic names, so the column patterns must stay at the head of that
    // list. The search keeps a repeated preparation from adding them again.
    for (size_t i = 0; i < static_cast<size_t>(kSide) && i < names.size(); ++i)
        if (std::find(colBingoPos.begin(), colBingoPos.end(), names[i]) == colBingoPos.end())
            colBingoPos.push_back(names[i]);
}

ModeCardPlan GameCoreFlyToSky::PlanCard(bool plannedToWin) {
    ModeCardPlan plan;
    // One position per column, in a random row: row 2 of column 3 gives 2 * 5 + 3 = 13.
    for (int col = 0; col < kSide; ++col) plan.banClickPos.push_back(engine::Random::Range(0, kSide) * kSide + col);
    if (plannedToWin) {
        // Freeing position 13 means column 13 % 5 = 3, so 3, 8, 13, 18 and 23 become wanted. The
        // freed position must leave the banned list, since it is now one of them.
        const int freed = framework::ArrayHelper::Random(plan.banClickPos);
        plan.banClickPos.erase(std::find(plan.banClickPos.begin(), plan.banClickPos.end(), freed));
        for (int row = 0; row < kSide; ++row) plan.canClickPos.push_back(row * kSide + freed % kSide);
    }
    // A losing card still has 25 - 5 = 20 positions open, enough for 15 planned cells.
    plan.topUpTo = 15;
    return plan;
}

void GameCoreFlyToSky::CalulateCardAndBallInfo() {
    ModePlanning::PlanOwnCards(*this, {}, [](int, bool plannedToWin) { return PlanCard(plannedToWin); });
}

std::vector<int> GameCoreFlyToSky::RebuildForTipsData(int) {
    std::vector<int> balls;
    if (cardDataList.empty()) return balls;
    core::Card& card = cardDataList.front();
    const int col = engine::Random::Range(0, kSide);
    for (int row = 0; row < kSide; ++row)
        if (const core::Cell* cell = card.GetCell(col, row)) balls.push_back(cell->CellId);
    // Two more cells of the card, drawn again while the number is already in the list.
    const size_t wanted = balls.size() + 2;
    while (balls.size() < wanted) {
        const core::Cell* cell = card.GetRandomCell();
        // Without a cell to draw the list stays shorter than wanted.
        if (!cell) break;
        if (std::find(balls.begin(), balls.end(), cell->CellId) == balls.end()) balls.push_back(cell->CellId);
    }
    // Unshuffled, the column's numbers would stand first in the list, in row order.
    framework::ArrayHelper::UpSet(balls);
    return balls;
}

std::vector<std::string> GameCoreFlyToSky::GetCanBingoType() { return colBingoPos; }

}  // namespace modes
