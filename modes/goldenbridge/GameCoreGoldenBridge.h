#pragma once
// Rules of Golden Bridge: every card hides a sequence of UP (+3 steps) and DOWN (-2 steps)
// arrows on random cells, and its climber wins at step 12. A card planned to win draws arrows
// until their plain sum reaches 12 (at most 10 draws); a card planned to lose keeps the sum at 11
// or below. Every arrow cell and 6 to 9 further cells carry planned numbers; nothing is banned.
// The climb itself stops at step 0, so a loser whose DOWN cells come while the climber stands at
// the foot can still reach the top.
#include <map>
#include <vector>

#include "core/rules/GameCore.h"

namespace modes {

enum class DirIconType { None = 0, UP = 1, DOWN = 2 };

class GameCoreGoldenBridge : public core::GameCore {
public:
    static constexpr int kTopStep = 12;
    static constexpr int kMaxDraws = 10;

    // Card index -> (cell position -> direction); cleared by every planning.
    std::map<int, std::map<int, DirIconType>> cardWithDirIconTypeOrder;

    void PrepareCellBoard_Mode() override;
    void CalulateCardAndBallInfo() override;
    // Card 0 gets the fixed sequence UP DOWN None UP UP DOWN UP UP UP (plain sum 14) on nine
    // random cells; returns their numbers, shuffled.
    std::vector<int> RebuildForTipsData(int ballsLength) override;
    // 1 per card planned to win, else 0 (a direction plan is drawn per card and dropped).
    std::vector<int> DebugBingoCreatInfo() override;

    // Steps a direction moves: UP +3, DOWN -2, None 0.
    static int MoveOf(DirIconType dir);
    // The plain sum of the moves of thisRound and newDirIconType (no floor, no ceiling).
    static int CalueteStep(const std::vector<DirIconType>& thisRound, DirIconType newDirIconType);
    // One card's direction sequence.
    std::vector<DirIconType> GetDirPlan(bool canBingo);
    // The card's direction cells (empty for an unknown card).
    const std::map<int, DirIconType>& GetDirIconType(int cardIndex) const;
    // One direction drawn from [0, 100): a card that may win 0-80 UP, 81-95 DOWN, else None;
    // one that may not 0-50 UP, 51-80 DOWN, else None.
    static DirIconType GetRandomItem(bool bingo);
    static DirIconType DirOfDraw(int r, bool bingo);
};

}  // namespace modes
