/*
 * Draws five kettle positions per card and splits them into callable and banned cells. The full
 * list is stored in dictKettlePos before PlanCard works on its own copy, so KettlesOf reports
 * banned kettles as well. RebuildForTipsData starts from card 0's stored kettles and gives an
 * empty list when there are none.
 */
#include "modes/goldenapple/GameCoreGoldenApple.h"

#include <algorithm>

#include "core/cards/Card.h"
#include "core/planning/CardGroup.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"

namespace modes {

void GameCoreGoldenApple::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
}

ModeCardPlan GameCoreGoldenApple::PlanCard(const std::vector<int>& kettles, bool plannedToWin) {
    ModeCardPlan plan;
    plan.canClickPos = kettles;
    if (!plannedToWin) {
        // The upper end is exclusive, so this is 1 or 2, and five kettles leave four or three
        // callable.
        const int count = engine::Random::Range(1, 3);
        for (int i = 0; i < count && !plan.canClickPos.empty(); ++i) {
            const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(plan.canClickPos.size())));
            plan.banClickPos.push_back(plan.canClickPos[pick]);
            // Moving the pick out of the callable list keeps the second draw from banning the same
            // kettle again.
            plan.canClickPos.erase(plan.canClickPos.begin() + static_cast<std::ptrdiff_t>(pick));
        }
    }
    plan.topUpTo = 15;
    return plan;
}

void GameCoreGoldenApple::CalulateCardAndBallInfo() {
    // Cleared here because PlanOwnCards is given no clearing callback.
    dictKettlePos.clear();
    ModePlanning::PlanOwnCards(*this, {}, [this](int k, bool plannedToWin) {
        const std::vector<int> kettles = core::CardGroup::GetRandomChildPos(kKettles);
        dictKettlePos[k] = kettles;
        return PlanCard(kettles, plannedToWin);
    });
}

std::vector<int> GameCoreGoldenApple::RebuildForTipsData(int) {
    std::vector<int> positions = KettlesOf(0);
    if (cardDataList.empty() || positions.empty()) return {};
    // Three more cells, drawn again while the position is already in the list.
    const size_t wanted = positions.size() + 3;
    // Five kettles grow to eight distinct positions. The loop can only end while `wanted` is no
    // more than the 25 positions on the board.
    while (positions.size() < wanted) {
        const int pos = engine::Random::Range(0, 25);
        if (std::find(positions.begin(), positions.end(), pos) == positions.end()) positions.push_back(pos);
    }
    std::vector<int> balls;
    core::Card& card = cardDataList.front();
    // Position 13 becomes 13 % 5 = 3 and 13 / 5 = 2.
    for (int pos : positions)
        if (const core::Cell* cell = card.GetCell(pos % 5, pos / 5)) balls.push_back(cell->CellId);
    framework::ArrayHelper::UpSet(balls);
    return balls;
}

const std::vector<int>& GameCoreGoldenApple::KettlesOf(int cardIndex) const {
    static const std::vector<int> none;
    const auto it = dictKettlePos.find(cardIndex);
    return it == dictKettlePos.end() ? none : it->second;
}

}  // namespace modes
