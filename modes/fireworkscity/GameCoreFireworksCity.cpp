/*
 * Plans which cells of a card may be called so that a winning card can fill one column and a
 * losing card cannot fill one within its plan. It works by banning one cell per column and lifting
 * a single ban on a winning card. The demo draw is separate and reads the numbers of card 0
 * directly.
 */
#include "modes/fireworkscity/GameCoreFireworksCity.h"

#include <algorithm>

#include "core/cards/Card.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"
#include "modes/frame/ModePlanning.h"

namespace modes {

void GameCoreFireworksCity::PrepareCellBoard_Mode() {
    // No cell starts lit, so the middle column needs five daubs like the others, which the card's
    // counters rely on.
    DefaultLightedNum() = 0;
    // With a limit of one, the first bingo finishes the card.
    currentBingoLimitCount() = 1;
}

std::vector<int> GameCoreFireworksCity::DrawBannedPerColumn() {
    std::vector<int> banned;
    for (int col = 0; col < 5; ++col) banned.push_back(core::Card::GetGetSiblingIndex(engine::Random::Range(0, 5), col));
    return banned;
}

void GameCoreFireworksCity::CalulateCardAndBallInfo() {
    ModePlanning::PlanOwnCards(*this, {}, [](int, bool plannedToWin) {
        ModeCardPlan plan;
        plan.banClickPos = DrawBannedPerColumn();
        if (plannedToWin) {
            // The remainder by 5 is the column: if 13 is chosen, its ban is lifted and rows 0 to 4
            // of column 3 become planned cells. The other four columns keep their bans.
            const int chosen = framework::ArrayHelper::Random(plan.banClickPos);
            plan.banClickPos.erase(std::find(plan.banClickPos.begin(), plan.banClickPos.end(), chosen));
            for (int row = 0; row < 5; ++row) plan.canClickPos.push_back(core::Card::GetGetSiblingIndex(row, chosen % 5));
        }
        plan.topUpTo = 15;
        return plan;
    });
}

// The length argument is ignored. The result is empty without a full first card; otherwise it has
// five column numbers and up to two extras, so seven at most.
std::vector<int> GameCoreFireworksCity::RebuildForTipsData(int) {
    std::vector<int> balls;
    if (cardDataList.empty() || cardDataList.front()._cellNumberList.size() < 25) return balls;
    const std::vector<int>& numbers = cardDataList.front()._cellNumberList;
    const int col = engine::Random::Range(0, 5);
    for (int row = 0; row < 5; ++row) balls.push_back(numbers[static_cast<size_t>(core::Card::GetGetSiblingIndex(row, col))]);
    // A draw already in the list is drawn again (bounded, so a card of repeated numbers ends).
    for (int added = 0, tries = 0; added < kDemoExtraBalls && tries < kMaxDemoDraws; ++tries) {
        const int ball = framework::ArrayHelper::Random(numbers);
        if (std::find(balls.begin(), balls.end(), ball) != balls.end()) continue;
        balls.push_back(ball);
        ++added;
    }
    // Shuffled so that the column's numbers do not all come first.
    framework::ArrayHelper::UpSet(balls);
    return balls;
}

std::vector<int> GameCoreFireworksCity::DebugBingoCreatInfo() {
    std::vector<int> plan = SelectBingoAmount(PlayCardNum());
    // A card can win only once here, so a planned amount of 3 becomes 1 and 0 stays 0.
    for (int& entry : plan) entry = entry != 0 ? 1 : 0;
    return plan;
}

}  // namespace modes
