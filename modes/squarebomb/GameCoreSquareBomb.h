#pragma once
// Rules of Square Bomb, a blackout game with a charging bomb: every daub clears its cell, every
// third daub fires a bomb at a two-by-two square of the card. The rules decide how many cells of
// each card get planned numbers: 15 or 18 (five or six bombs' worth of daubs) for a card planned
// to win, 12 (four bombs' worth) for one planned to lose. A winner's cells without planned
// numbers are the union of a few random squares, which its first bombs clear, so a winner
// daubed in full is cleared; a loser's cells are random and its bombs aim at random.
#include <array>
#include <map>
#include <vector>

#include "core/rules/GameCore.h"

namespace modes {

class GameCoreSquareBomb : public core::GameCore {
public:
    static constexpr int kLoserPlannedCells = 12;
    static constexpr int kTipsCells = 21;
    static constexpr int kDaubsPerBomb = 3;

    // Per card planned to win: the top-left cells of the squares its first bombs clear, in
    // firing order. Empty (or absent) for a card planned to lose.
    std::map<int, std::vector<int>> cardBombSquares;

    // The four positions of the two-by-two square anchored at startPos, in this order: the
    // anchor, its side neighbour (right, or left in the last column), the cell below it (above
    // in the last row) and the one beside that. The square always lies on the board.
    static std::array<int, 4> GetBombPos(int startPos);

    // Squares (by top-left cell, rows and columns 0..3) for a winner with `bombs` bombs: their
    // union holds exactly 25 - 3 x bombs cells, each square adds a cell to the squares before
    // it, and there are at most `bombs` of them. Sorted from the highest top-left cell down, so
    // that fired in this order every square's top-left cell is still shown when it fires.
    static std::vector<int> DrawWinnerSquares(int bombs);

    void PrepareCellBoard_Mode() override;
    void CalulateCardAndBallInfo() override;
    // The numbers of card 0 at 21 distinct random positions, shuffled (up to seven bombs); the
    // demo card's bombs aim at random.
    std::vector<int> RebuildForTipsData(int ballsLength) override;

    // The planned squares of a card (empty for a loser).
    const std::vector<int>& PlannedSquares(int cardIndex) const;
};

}  // namespace modes
