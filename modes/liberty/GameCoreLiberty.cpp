/*
 * Places three statue and three torch marks on a card and settles through the ball plan how many
 * of them can be daubed. The mark is written into the cell's allPurposeItemId, where the card
 * finds it on a daub, while dictForCount holds what has been collected. Both the round plan and
 * the demo start by clearing those counts.
 */
#include "modes/liberty/GameCoreLiberty.h"

#include <algorithm>

#include "core/cards/Card.h"
#include "core/planning/CardGroup.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"
#include "modes/frame/ModePlanning.h"

namespace modes {

void GameCoreLiberty::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
}

// The list is fixed at three of each kind and only its order is random, so a fully marked card can
// always reach 3/3.
std::vector<int> GameCoreLiberty::ShuffledMarks() {
    std::vector<int> marks{kStatueMark, kStatueMark, kStatueMark, kTorchMark, kTorchMark, kTorchMark};
    framework::ArrayHelper::UpSet(marks);
    return marks;
}

void GameCoreLiberty::CalulateCardAndBallInfo() {
    dictForCount.clear();
    std::map<int, std::vector<int>> markedPositions;
    // The lambda only records the positions and answers the planner; the marks are written in a
    // second pass, after PlanOwnCards has returned.
    ModePlanning::PlanOwnCards(*this, {}, [this, &markedPositions](int k, bool plannedToWin) {
        std::vector<int> positions = core::CardGroup::GetRandomChildPos(6);
        markedPositions[k] = positions;
        dictForCount[k] = Counter{};
        // The upper bound is exclusive, so a losing card gets 3, 4 or 5 callable positions. The
        // marks are shuffled separately, so which kind falls short is random.
        const int callable = plannedToWin ? 6 : engine::Random::Range(3, 6);
        ModeCardPlan plan;
        plan.canClickPos.assign(positions.begin(), positions.begin() + callable);
        plan.banClickPos.assign(positions.begin() + callable, positions.end());
        plan.topUpTo = 15;
        return plan;
    });
    for (const auto& [k, positions] : markedPositions) {
        const std::vector<int> marks = ShuffledMarks();
        // A position splits into two board indices: 13 gives 13 % 5 = 3 and 13 / 5 = 2.
        for (size_t i = 0; i < positions.size() && i < marks.size(); ++i)
            if (core::Cell* cell = GetCellData(k, positions[i] % 5, positions[i] / 5)) cell->allPurposeItemId = marks[i];
    }
}

std::vector<int> GameCoreLiberty::RebuildForTipsData(int) {
    dictForCount.clear();
    dictForCount[0] = Counter{};
    std::vector<int> result;
    if (cardDataList.empty()) return result;
    core::Card& card = cardDataList.front();
    // The demo shows exactly six marks: the round plan's marks on card 0 go first, so no decoy
    // number can land on a marked cell.
    for (int pos = 0; pos < 25; ++pos)
        if (core::Cell* cell = GetCellData(0, pos % 5, pos / 5)) cell->allPurposeItemId = 0;
    const std::vector<int> marks = ShuffledMarks();
    // A copy is passed on, so the round's own call list stays as it is whatever the matching does.
    std::vector<int> planned = planCallBallList;
    std::vector<core::Cell*> notMatch;
    std::vector<core::Cell*> matched = card.GetAllCellNumberMatch(planned, notMatch);
    framework::ArrayHelper::UpSet(matched);
    framework::ArrayHelper::UpSet(notMatch);
    // With fewer than six planned cells on the card only that many marks are placed, and the
    // result shrinks with them.
    for (size_t i = 0; i < marks.size() && i < matched.size(); ++i) {
        matched[i]->allPurposeItemId = marks[i];
        result.push_back(matched[i]->CellId);
    }
    // Decoys come from cells outside the plan, so a full demo list has 6 + 4 = 10 numbers.
    for (size_t i = 0; i < 4 && i < notMatch.size(); ++i) result.push_back(notMatch[i]->CellId);
    framework::ArrayHelper::UpSet(result);
    return result;
}

std::vector<int> GameCoreLiberty::DebugBingoCreatInfo() {
    std::vector<int> plan = SelectBingoAmount(PlayCardNum());
    // Reduces the amounts to a yes or no per card: {2, 0, 1} becomes {1, 0, 1}.
    for (int& entry : plan) entry = entry != 0 ? 1 : 0;
    return plan;
}

}  // namespace modes
