#pragma once
// Rules of Bomb Mode, a blackout game: every card hides three to five bombs (the centre may be
// one), and a daubed bomb blows away its four neighbours, setting off the bombs among them. A
// card planned to win gets planned balls on every bomb and on every cell that no blast can
// reach, so daubing them clears the card; a card planned to lose leaves at least one of the
// cells out of blast reach without a planned ball. Bomb cells get no items.
#include <map>
#include <vector>

#include "core/rules/GameCore.h"

namespace modes {

class GameCoreBombMode : public core::GameCore {
public:
    static constexpr int kMinBombs = 3;
    static constexpr int kMaxBombs = 5;

    // Card index -> the card's bomb positions (column + row x 5); cleared by every planning.
    std::map<int, std::vector<int>> dictBombPos;

    void PrepareCellBoard_Mode() override;
    void CalulateCardAndBallInfo() override;
    // Card 0 gets five new bombs, one per row; returns the numbers of the bombs and of every
    // cell out of their reach, shuffled: calling them all clears the card.
    std::vector<int> RebuildForTipsData(int ballsLength) override;

    // The up to four neighbours of a position, in the order left, right, above, below; left and
    // right stay in the position's row.
    static std::vector<int> GetAroundChildIndex(int centerPos);
    // Clears dictBombPos and gives card 0 five bombs, one at a random column of each row.
    void BuildBombPosForTips();
    // The card's bomb positions (empty for a card without a plan).
    std::vector<int>* BombsOf(int cardIndex);

private:
    // All 25 positions in random order, less the bombs and every neighbour of a bomb.
    static std::vector<int> OutOfBlastReach(const std::vector<int>& bombs);
};

}  // namespace modes
