/*
 * Builds the cards of modes that choose their own positions, and offers two helpers for placing
 * things on them. PlanOwnCards draws the ball plan first, then asks which cards should win, and
 * has the mode's callback plan each card before it is built. The finished cards and the call list
 * are left in the rules object, where ShuffledPlannedCells reads them, so that helper needs the
 * planning done first.
 */
#include "modes/frame/ModePlanning.h"

#include <algorithm>

#include "core/cards/Card.h"
#include "core/planning/CreatBallCardsInfo.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"

namespace modes {

void ModePlanning::PlanOwnCards(core::GameCore& rules, const std::function<void()>& afterBallPlan,
                                const ChooseCard& choose) {
    const int n = std::max(0, core::GameCore::PlayCardNum());
    core::CreatBallCardsInfo info(n);
    rules.planCallBallList = info.GetBallList();
    // Runs when the new call list is in place but the old cards have not been cleared yet.
    if (afterBallPlan) afterBallPlan();
    const std::vector<int> plan = rules.SelectBingoAmount(n);
    rules.cardDataList.clear();
    rules.cardDataList.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        // A card beyond the end of the planner's answer counts as planned to lose.
        const bool win = k < static_cast<int>(plan.size()) && plan[static_cast<size_t>(k)] != 0;
        ModeCardPlan cardPlan = choose(k, win);
        // One planner object serves the whole round, so all cards are built against the same ball
        // plan.
        const core::CardGroup& group = info.BuildCBD(k, cardPlan.canClickPos, cardPlan.banClickPos, cardPlan.topUpTo);
        core::Card card(k);
        card.PrepareCellDataMode(group.CellNumberList(), &cardPlan.lightenList,
                                 cardPlan.banItemPos.empty() ? nullptr : &cardPlan.banItemPos);
        rules.cardDataList.push_back(std::move(card));
    }
}

std::vector<core::Cell*> ModePlanning::ShuffledPlannedCells(core::GameCore& rules, int cardIndex,
                                                            std::vector<core::Cell*>& notPlanned) {
    notPlanned.clear();
    if (cardIndex < 0 || cardIndex >= static_cast<int>(rules.cardDataList.size())) return {};
    // Matching works on a copy, which leaves the round's call list as it is.
    std::vector<int> planned = rules.planCallBallList;
    std::vector<core::Cell*> matched =
        rules.cardDataList[static_cast<size_t>(cardIndex)].GetAllCellNumberMatch(planned, notPlanned);
    framework::ArrayHelper::UpSet(matched);
    framework::ArrayHelper::UpSet(notPlanned);
    return matched;
}

void ModePlanning::DrawThreeObstacles(const std::function<void(int row, int col)>& markObstacle,
                                      std::vector<int>& banClickPos) {
    for (int i = 0; i < 3; ++i) {
        const int col = engine::Random::Range(1, 5);
        const int row = engine::Random::Range(1, 5);
        if (markObstacle) markObstacle(row, col);
        // Column 3, row 2 gives 3 + 2 * 5 = 13. Draws are independent, so the same position can be
        // added more than once.
        banClickPos.push_back(col + row * 5);
    }
}

}  // namespace modes
