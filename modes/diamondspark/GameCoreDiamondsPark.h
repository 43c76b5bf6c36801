#pragma once
// Rules of Diamonds Park: the round core's classic planning of the cards, then diamonds hidden
// under some numbers of every card. Each column holding a planned number gets one diamond under
// a planned number; a card planned to win (a second planner draw, after the classic one) gets a
// second one in the first column that has two; six to nine decoys lie under numbers the plan
// never calls, in the leftmost columns. Cells daubed at build never carry a diamond: nothing
// could collect it there.
#include <map>
#include <vector>

#include "core/rules/GameCore.h"

namespace modes {

class GameCoreDiamondsPark : public core::GameCore {
public:
    static constexpr int kMinDecoys = 6;
    static constexpr int kMaxDecoys = 9;

    // Card index -> the card's numbers that carry a diamond; made anew by every planning.
    std::map<int, std::vector<int>> dictOfCellDiamodID;

    void PrepareCellBoard_Mode() override;
    // Draws the diamonds of every card after the classic planning.
    void RebuildCardData() override;
    // Card 0 is planned as a winner; returns its first ballsLength diamond numbers, shuffled.
    std::vector<int> RebuildForTipsData(int ballsLength) override;

    // The card's diamond numbers (empty for a card without any).
    const std::vector<int>& GetCellIdWithDiamod(int cardIndex) const;

private:
    // The diamonds of one card, planned ones first (columns in shuffled order), then decoys.
    std::vector<int> DrawDiamonds(core::Card& card, bool plannedToWin) const;
    // The undaubed numbers of a column that the plan calls.
    std::vector<int> PlannedNumbersOfColumn(const core::Card& card, int col) const;
    // Appends the decoys: the first undaubed unplanned numbers, column by column.
    void AddDecoys(core::Card& card, std::vector<int>& diamonds) const;
};

}  // namespace modes
