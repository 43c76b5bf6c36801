/*
 * Draws five target positions per card and plans the balls around them. For a round, PlanOwnCards
 * calls back per card and gets the positions split into callable and banned ones; for the tips
 * demo, targets come from card 0's planned cells instead. The card view later reads the result
 * through TargetsOf and counts its throws in dictCardWithLassoCounter.
 */
#include "modes/westcowboy/GameCoreWestCowboy.h"

#include <algorithm>

#include "core/cards/Card.h"
#include "core/planning/CardGroup.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"
#include "modes/frame/ModePlanning.h"

namespace modes {

void GameCoreWestCowboy::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
}

void GameCoreWestCowboy::ClearMaps() {
    dictCardWithLassoCounter.clear();
    dictCardWithCellHadLasso.clear();
    dictCardWithCellNoLasso.clear();
}

const std::vector<int>& GameCoreWestCowboy::TargetsOf(int cardIndex) const {
    // A static list, so the returned reference stays valid for an unknown card. For a known card
    // it points into the map and lasts until ClearMaps.
    static const std::vector<int> none;
    auto it = dictCardWithCellHadLasso.find(cardIndex);
    return it == dictCardWithCellHadLasso.end() ? none : it->second;
}

void GameCoreWestCowboy::CalulateCardAndBallInfo() {
    ClearMaps();
    ModePlanning::PlanOwnCards(*this, {}, [this](int k, bool plannedToWin) {
        dictCardWithLassoCounter[k] = 0;
        // The upper bound is excluded, so a losing card gets 3 or 4 callable targets and can never
        // reach five.
        const int callable = plannedToWin ? kTargets : engine::Random::Range(3, 5);
        engine::Log::Info("----------------------------can GET Count : " + std::to_string(callable));
        const std::vector<int> positions = core::CardGroup::GetRandomChildPos(kTargets);
        dictCardWithCellHadLasso[k] = positions;
        ModeCardPlan plan;
        // With callable at 3, the first three drawn positions may be called and the last two are
        // banned; with 5 the banned list is empty.
        plan.canClickPos.assign(positions.begin(), positions.begin() + callable);
        plan.banClickPos.assign(positions.begin() + callable, positions.end());
        plan.topUpTo = 15;
        return plan;
    });
}

std::vector<int> GameCoreWestCowboy::RebuildForTipsData(int) {
    ClearMaps();
    dictCardWithLassoCounter[0] = 0;
    std::vector<int> result;
    if (cardDataList.empty()) return result;
    std::vector<int> planned = planCallBallList;
    std::vector<core::Cell*> notMatch;
    std::vector<core::Cell*> matched = cardDataList.front().GetAllCellNumberMatch(planned, notMatch);
    // Shuffled before the first five are taken, so the targets vary among the matching cells.
    // Fewer than five matches give fewer targets.
    framework::ArrayHelper::UpSet(matched);
    std::vector<int>& targets = dictCardWithCellHadLasso[0];
    std::string line = "出球 ";
    for (size_t i = 0; i < static_cast<size_t>(kTargets) && i < matched.size(); ++i) {
        targets.push_back(matched[i]->Col + matched[i]->Row * 5);
        result.push_back(matched[i]->CellId);
        line += std::to_string(matched[i]->CellId) + " ";
    }
    engine::Log::Info(line);
    for (size_t i = 0; i < 3 && i < notMatch.size(); ++i) result.push_back(notMatch[i]->CellId);
    // Mixed again so that the targets' numbers do not all come before the unplanned ones; five and
    // three give a list of eight.
    framework::ArrayHelper::UpSet(result);
    return result;
}

std::vector<int> GameCoreWestCowboy::DebugBingoCreatInfo() {
    std::vector<int> plan = SelectBingoAmount(PlayCardNum());
    // Keeps only whether a card wins: amounts 0, 2, 1 become 0, 1, 1.
    for (int& entry : plan) entry = entry != 0 ? 1 : 0;
    return plan;
}

}  // namespace modes
