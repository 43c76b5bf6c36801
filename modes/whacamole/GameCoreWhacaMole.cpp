/*
 * Plans the cards and settles which position on each one hides the hammer. CalulateCardAndBallInfo
 * runs the shared planner and then draws a hammer for each card planned to win, from the positions
 * whose numbers are in planCallBallList. RebuildForTipsData fills the same list for the demo card,
 * and HammerPos answers from it.
 */
#include "modes/whacamole/GameCoreWhacaMole.h"

#include <algorithm>

#include "core/cards/BoardNumbers.h"
#include "core/cards/Card.h"
#include "engine/Random.h"
#include "modes/frame/ModePlanning.h"

namespace modes {

void GameCoreWhacaMole::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
}

void GameCoreWhacaMole::CalulateCardAndBallInfo() {
    cardHammerPos.clear();
    std::vector<bool> wins;
    ModePlanning::PlanOwnCards(*this, {}, [&wins](int, bool plannedToWin) {
        wins.push_back(plannedToWin);
        ModeCardPlan plan;
        plan.topUpTo = kPlannedCells;
        return plan;
    });
    // The draws wait until planning has returned, because DrawHammer reads planCallBallList. Entry
    // k is taken as card k, which relies on the planner calling back in card order.
    for (size_t k = 0; k < wins.size(); ++k)
        cardHammerPos.push_back(wins[k] ? DrawHammer(static_cast<int>(k)) : kNoHammer);
}

// A random position of the card that carries a planned number, the centre left out.
int GameCoreWhacaMole::DrawHammer(int cardIndex) {
    std::vector<int> planned;
    for (int pos = 0; pos < 25; ++pos) {
        if (pos == core::kCentreCell) continue;
        // Positions run row by row: position 13 is column 3, row 2.
        const core::Cell* cell = GetCellData(cardIndex, pos % 5, pos / 5);
        if (cell && std::find(planCallBallList.begin(), planCallBallList.end(), cell->CellId) != planCallBallList.end())
            planned.push_back(pos);
    }
    if (planned.empty()) return kNoHammer;
    return planned[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(planned.size())))];
}

std::vector<int> GameCoreWhacaMole::RebuildForTipsData(int) {
    // The upper bound is excluded, so this is 3, 4 or 5: at least two balls come before the
    // hammer's number and at least one after it.
    const int hammerDraw = engine::Random::Range(3, 6);
    cardHammerPos.clear();
    std::vector<int> drawn;
    while (static_cast<int>(drawn.size()) < kTipsCells) {
        const int pos = engine::Random::Range(0, 25);
        // The centre is the mole's from the start: a hammer there could never be daubed.
        if (pos == core::kCentreCell || std::find(drawn.begin(), drawn.end(), pos) != drawn.end()) continue;
        drawn.push_back(pos);
    }
    cardHammerPos.push_back(drawn[static_cast<size_t>(hammerDraw - 1)]);
    std::vector<int> balls;
    for (int pos : drawn)
        if (const core::Cell* cell = GetCellData(0, pos % 5, pos / 5)) balls.push_back(cell->CellId);
    return balls;
}

int GameCoreWhacaMole::HammerPos(int cardIndex) const {
    // An index outside the list, as before it is filled, reads as no hammer.
    return cardIndex >= 0 && cardIndex < static_cast<int>(cardHammerPos.size()) ? cardHammerPos[static_cast<size_t>(cardIndex)]
                                                                                : kNoHammer;
}

}  // namespace modes
