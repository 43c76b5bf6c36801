#pragma once
// Rules of Square Bomb, a blackout game with a charging bomb: every daub clears its cell, every
// third daub fires a bomb at a two-by-two square of the card. The rules only decide how many
// cells of each card get planned numbers: 15 or 18 (five or six bombs' worth of daubs) for a
// card planned to win, 12 (four bombs' worth) for one planned to lose. The rest can only be
// cleared by bombs, so even a winner's blackout is likely rather than certain.
#include <array>
#include <vector>

#include "core/rules/GameCore.h"

namespace modes {

class GameCoreSquareBomb : public core::GameCore {
public:
    static constexpr int kLoserPlannedCells = 12;
    static constexpr int kTipsCells = 21;

    // The four positions of the two-by-two square anchored at startPos, in this order: the
    // anchor, its side neighbour (right, or left in the last column), the cell below it (above
    // in the last row) and the one beside that. The square always lies on the board.
    static std::array<int, 4> GetBombPos(int startPos);

    void PrepareCellBoard_Mode() override;
    void CalulateCardAndBallInfo() override;
    // The numbers of card 0 at 21 distinct random positions, shuffled (up to seven bombs).
    std::vector<int> RebuildForTipsData(int ballsLength) override;
};

}  // namespace modes
