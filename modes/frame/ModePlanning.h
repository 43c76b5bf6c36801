#pragma once
// The planning of the modes that lay out their own cards instead of classic patterns: a fresh
// 29-ball plan, one planner answer per card (0: planned to lose, otherwise planned to win), and
// per card the positions the mode wants called (they get planned balls of their columns), the
// positions that must not be called, the positions daubed at build and the number of planned
// cells to top up to with random other positions.
#include <functional>
#include <vector>

#include "core/rules/GameCore.h"

namespace modes {

struct ModeCardPlan {
    std::vector<int> canClickPos;   // get planned balls
    std::vector<int> banClickPos;   // never get planned balls
    std::vector<int> lightenList;   // daubed at build
    std::vector<int> banItemPos;    // get no puzzle piece or goose food
    int topUpTo = 15;               // planned cells in all
};

class ModePlanning {
public:
    // Card k's plan, given whether the planner wants it to win.
    using ChooseCard = std::function<ModeCardPlan(int cardIndex, bool plannedToWin)>;

    // Replaces the round's ball plan and cards of `rules` for GameCore::PlayCardNum() cards.
    // `afterBallPlan` (optional) runs once between the ball plan and the planner's answer.
    static void PlanOwnCards(core::GameCore& rules, const std::function<void()>& afterBallPlan,
                             const ChooseCard& choose);

    // The cells of card `cardIndex` whose numbers the round's plan calls, shuffled; the others,
    // shuffled, go to `notPlanned`. Empty when the card does not exist.
    static std::vector<core::Cell*> ShuffledPlannedCells(core::GameCore& rules, int cardIndex,
                                                         std::vector<core::Cell*>& notPlanned);

    // Three random cells of rows 1..4 and columns 1..4 (repeats possible): each is handed to
    // `markObstacle` (row, column) and its position added to banClickPos.
    static void DrawThreeObstacles(const std::function<void(int row, int col)>& markObstacle,
                                   std::vector<int>& banClickPos);
};

}  // namespace modes
