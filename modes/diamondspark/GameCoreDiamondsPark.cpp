/*
 * Chooses the numbers that hide a diamond on each card and keeps them by card index for the card
 * view. Both rebuild methods go through DrawDiamonds, which takes numbers from the call plan first
 * and lets AddDecoys append numbers outside it. The cards and planCallBallList must therefore be
 * filled before the diamonds are drawn.
 */
#include "modes/diamondspark/GameCoreDiamondsPark.h"

#include <algorithm>
#include <numeric>

#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"

namespace modes {

using framework::ArrayHelper;

void GameCoreDiamondsPark::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
}

void GameCoreDiamondsPark::RebuildCardData() {
    dictOfCellDiamodID.clear();
    const std::vector<int> plan = SelectBingoAmount(PlayCardNum());
    for (size_t k = 0; k < cardDataList.size(); ++k) {
        // Cards beyond the end of the plan count as not planned to win.
        const bool win = k < plan.size() && plan[k] != 0;
        dictOfCellDiamodID[static_cast<int>(k)] = DrawDiamonds(cardDataList[k], win);
    }
}

std::vector<int> GameCoreDiamondsPark::RebuildForTipsData(int ballsLength) {
    if (cardDataList.empty()) return {};
    std::vector<int> diamonds = DrawDiamonds(cardDataList.front(), true);
    dictOfCellDiamodID[0] = diamonds;
    std::vector<int> balls = diamonds;
    // Cut before the shuffle, while the planned numbers still stand in front: with 6 planned, 7
    // decoys and a length of 8, all 6 planned ones and 2 decoys stay. A negative length becomes 0
    // before the cast.
    if (static_cast<int>(balls.size()) > ballsLength) balls.resize(static_cast<size_t>(std::max(0, ballsLength)));
    ArrayHelper::UpSet(balls);
    return balls;
}

const std::vector<int>& GameCoreDiamondsPark::GetCellIdWithDiamod(int cardIndex) const {
    // Static, so that the returned reference outlives the call.
    static const std::vector<int> none;
    const auto it = dictOfCellDiamodID.find(cardIndex);
    return it != dictOfCellDiamodID.end() ? it->second : none;
}

std::vector<int> GameCoreDiamondsPark::PlannedNumbersOfColumn(const core::Card& card, int col) const {
    std::vector<int> numbers;
    for (int row = 0; row < 5; ++row) {
        const core::Cell* cell = card.GetCell(col, row);
        if (cell && !cell->Lighten &&
            std::find(planCallBallList.begin(), planCallBallList.end(), cell->CellId) != planCallBallList.end())
            numbers.push_back(cell->CellId);
    }
    return numbers;
}

std::vector<int> GameCoreDiamondsPark::DrawDiamonds(core::Card& card, bool plannedToWin) const {
    std::vector<int> diamonds;
    bool needPair = plannedToWin;
    std::vector<int> columns(5);
    std::iota(columns.begin(), columns.end(), 0);
    ArrayHelper::UpSet(columns);
    for (int col : columns) {
        std::vector<int> planned = PlannedNumbersOfColumn(card, col);
        if (planned.empty()) continue;
        ArrayHelper::UpSet(planned);
        diamonds.push_back(planned[0]);
        // Only one column gets a pair. Columns with 1, 3 and 2 planned numbers, met in that order,
        // give 1, 2 and 1 diamonds. If no column has two, the card gets no pair.
        if (needPair && planned.size() >= 2) {
            diamonds.push_back(planned[1]);
            needPair = false;
        }
    }
    AddDecoys(card, diamonds);
    return diamonds;
}

void GameCoreDiamondsPark::AddDecoys(core::Card& card, std::vector<int>& diamonds) const {
    std::vector<int> plan = planCallBallList;
    std::vector<core::Cell*> unplanned;
    card.GetAllCellNumberMatch(plan, unplanned);
    std::erase_if(unplanned, [](const core::Cell* cell) { return cell->Lighten; });
    // The upper bound is exclusive, hence the + 1. A draw of 8 with only 5 cells left gives 5
    // decoys.
    const int wanted = engine::Random::Range(kMinDecoys, kMaxDecoys + 1);
    const size_t count = std::min(unplanned.size(), static_cast<size_t>(wanted));
    for (size_t i = 0; i < count; ++i) diamonds.push_back(unplanned[i]->CellId);
}

}  // namespace modes
