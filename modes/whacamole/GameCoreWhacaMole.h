#pragma once
// Rules of Whac-a-Mole: every card gets 15 planned cells; a card planned to win hides the hammer
// under one of them (never the centre, where the mole starts), a card planned to lose has no
// hammer and can only be won by a forced bingo.
#include <vector>

#include "core/rules/GameCore.h"

namespace modes {

class GameCoreWhacaMole : public core::GameCore {
public:
    static constexpr int kPlannedCells = 15;
    static constexpr int kNoHammer = -1;
    static constexpr int kTipsCells = 6;

    // Per card index: the hammer's position, or kNoHammer.
    std::vector<int> cardHammerPos;

    void PrepareCellBoard_Mode() override;
    void CalulateCardAndBallInfo() override;
    // Six distinct positions of card 0 other than the centre, drawn one after another; the
    // third, fourth or fifth becomes the hammer. Returns their numbers in the order drawn.
    std::vector<int> RebuildForTipsData(int ballsLength) override;

    // The card's hammer position, or kNoHammer.
    int HammerPos(int cardIndex) const;

private:
    int DrawHammer(int cardIndex);
};

}  // namespace modes
