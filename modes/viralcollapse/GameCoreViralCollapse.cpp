/*
 * Times the spread of the virus and decides when a daub wins. Ball events reach PushOneBall
 * through onHatchBallEvent, and every third one runs the cards' spread handlers. Separately, each
 * card has a drawn count, which CanBingoOnCellClickRight compares with the number of balls called
 * so far.
 */
#include "modes/viralcollapse/GameCoreViralCollapse.h"

#include "core/cards/Card.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"

namespace modes {

void GameCoreViralCollapse::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
    currentSpreadCount = 0;
    hatchBallCounter = 0;
    // Without the clear, a second call would bind PushOneBall twice and each ball would count
    // double.
    onHatchBallEvent.Clear();
    onHatchBallEvent.Add(engine::Delegate<void(int)>::Bind(this, &GameCoreViralCollapse::PushOneBall));
}

void GameCoreViralCollapse::PushOneBall(int) {
    if (++hatchBallCounter < kBallsPerSpread) return;
    hatchBallCounter = 0;
    // Both counters are updated before the handlers run, so these already see the new spread
    // number.
    ++currentSpreadCount;
    onHatchMeetBallNum.Invoke();
}

bool GameCoreViralCollapse::Passed(const std::vector<int>& counts, int cardIndex, int called) {
    // Reaching the count isn't enough: with 10 drawn, a daub after ten balls gives no win, but one
    // after eleven does. An index outside the list never passes.
    return cardIndex >= 0 && cardIndex < static_cast<int>(counts.size()) && counts[static_cast<size_t>(cardIndex)] < called;
}

bool GameCoreViralCollapse::CanBingoOnCellClickRight(int cardIndex) const {
    const int called = static_cast<int>(calledBallList.size());
    if (!forTipsIndex.empty() && Passed(forTipsIndex, cardIndex, called)) return true;
    return Passed(startCheckBingoIndex, cardIndex, called);
}

void GameCoreViralCollapse::RebuildCardData() {
    startCheckBingoIndex.clear();
    const std::vector<int> plan = SelectBingoAmount(PlayCardNum());
    for (size_t k = 0; k < cardDataList.size(); ++k) {
        // A card the plan doesn't cover counts as losing.
        const bool win = k < plan.size() && plan[k] != 0;
        startCheckBingoIndex.push_back(win ? engine::Random::Range(10, 25) : kNeverWins);
    }
}

std::vector<int> GameCoreViralCollapse::RebuildForTipsData(int) {
    forTipsIndex = {engine::Random::Range(6, 8)};
    std::vector<int> result;
    if (cardDataList.empty()) return result;
    const core::Card& card = cardDataList.front();
    // Takes one number from each list per turn, up to ten in all; a shorter list just gives fewer.
    for (size_t i = 0; i < 5; ++i) {
        if (i < card._cellNumberList.size()) result.push_back(card._cellNumberList[i]);
        if (i < card.exclusiveCellIdAllNum.size()) result.push_back(card.exclusiveCellIdAllNum[i]);
    }
    framework::ArrayHelper::UpSet(result);
    return result;
}

std::vector<int> GameCoreViralCollapse::DebugBingoCreatInfo() {
    std::vector<int> plan = SelectBingoAmount(PlayCardNum());
    for (int& entry : plan) entry = entry != 0 ? 1 : 0;
    return plan;
}

}  // namespace modes
