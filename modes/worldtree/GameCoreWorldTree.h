#pragma once
// Rules of World Tree: every third daub on a card grows its tree and clears the card's next row
// from the bottom; the fifth growth wins. A card planned to win gets fifteen planned balls in
// call order (each one or two places after the previous), three to a row from the bottom row
// up, so that each growth clears only numbers already daubed; picks that run past the plan's
// end before fifteen are placed are drawn again. A card planned to lose gets ten to fourteen
// planned numbers on random cells, fewer than five growths need.
#include <vector>

#include "core/planning/CardGroup.h"
#include "core/planning/CreatBallCardsInfo.h"
#include "core/rules/GameCore.h"

namespace modes {

class GameCoreWorldTree : public core::GameCore {
public:
    static constexpr int kPicksPerRow = 3;
    static constexpr int kWinnerPicks = 15;
    static constexpr int kMinLoserCells = 10;
    static constexpr int kMaxLoserCells = 14;
    // Draws of a winner's picks at most; the last one takes every next ball.
    static constexpr int kPickTries = 20;

    void PrepareCellBoard_Mode() override;
    void CalulateCardAndBallInfo() override;
    // Three random numbers of each row of card 0, bottom row first: the fifteen numbers, in
    // that order (the argument is not used).
    std::vector<int> RebuildForTipsData(int ballsLength) override;

    // keepLeft numbers of the card's row (columns 0..4), random ones removed, in column order.
    static std::vector<int> GetRowCellId(const core::Card& card, int row, int keepLeft);

    // A winner's picks: planned balls drawn in call order, each one to `maxGap` places after the
    // previous one in `plan`, put three to a row from row 4 up, each into its number's column at
    // that row or the nearest row above it without a pick. A pick whose column has no such row
    // is passed over and the next one drawn for the same place: a pick put in a lower row would
    // be cleared before its call. Ends with fifteen picks placed or at the plan's end; returns
    // the picks placed, in call order.
    static std::vector<int> PlaceWinnerPicks(core::CardGroup& group, const std::vector<int>& plan, int maxGap = 2);
    // Whether the column has a row at or above `row` (towards row 0) without a pick.
    static bool HasFreeRowUpFrom(const core::CardGroup& group, int col, int row);

private:
    std::vector<int> CardNumbers(core::CreatBallCardsInfo& info, int cardIndex, bool plannedToWin) const;
};

}  // namespace modes
