#pragma once
// Rules of Slots Cell: every card gets six chip cells, drawn anywhere on the card, and its own
// slot machine. The plan only decides whether three sevens may land on a card: a card planned to
// lose never gets them. Every card has 15 planned cells, the six chip cells among them.
#include <map>
#include <optional>
#include <vector>

#include "core/rules/GameCore.h"
#include "modes/slotscell/Slots.h"

namespace modes {

class GameCoreSlotsCell : public core::GameCore {
public:
    static constexpr int kChipCells = 6;
    static constexpr int kPlannedCells = 15;
    static constexpr int kTipsExtraBalls = 2;

    std::map<int, std::vector<int>> slotChipsPos;
    std::map<int, Slots> SlotsDict;
    std::map<int, bool> SlotsDictPlanBingo;
    // Tips demo only: entry 0 counts the spins left before three sevens are forced.
    std::vector<int> debugTips;

    void PrepareCellBoard_Mode() override;
    void CalulateCardAndBallInfo() override;
    // Card 0's six chip numbers and two other numbers of the card, shuffled.
    std::vector<int> RebuildForTipsData(int ballsLength) override;

    bool CheckSlotsChips(int cardIndex, int childPos) const;
    // The next spin's stops for a card: three sevens on the centre line only for a card planned
    // to win (or the demo's forced spin).
    std::vector<StopList> GetEndLogo(int cardIndex, bool needBingo);
    std::optional<SlotsPayout> GetRewardInfo(const std::vector<SlotIconType>& slotIconTypesCenter) const;
    const std::vector<int>& ChipsOf(int cardIndex) const;

private:
    static std::vector<int> DrawChipPositions();
    bool PlannedToWin(int cardIndex) const;
    // Counts the demo's spins down; true for the spin that must land three sevens.
    bool TipsSpinForcesWin();
};

}  // namespace modes
