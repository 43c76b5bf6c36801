#pragma once
// Rules of Open Chest: every card hides five key cells, holding keys 1 to 5 in the order of
// their positions, and five chests beside its board; key k opens chest k. A card planned to win
// gets planned balls on all five key cells, a card planned to lose on only three or four of
// them (the others carry numbers the plan never calls), so its planned balls open at most four
// chests. The key positions live only in this object, no cell is marked.
#include <map>
#include <vector>

#include "core/rules/GameCore.h"

namespace modes {

class GameCoreOpenChest : public core::GameCore {
public:
    static constexpr int kKeyCount = 5;

    // Card index -> its five key positions (0..24), in key order: the first holds key 1.
    std::map<int, std::vector<int>> dictOfCellKeysPos;
    // The key ids, in key order.
    const std::vector<int> keysId{1, 2, 3, 4, 5};

    void PrepareCellBoard_Mode() override;
    void CalulateCardAndBallInfo() override;
    // Card 0's five key numbers in key order plus the number on the diagonal cell (c, c) with
    // c in 1..3 (it may repeat a key's number), shuffled: the demo opens all five chests.
    std::vector<int> RebuildForTipsData(int ballsLength) override;

    // The card's key positions (empty for an unknown card).
    std::vector<int> GetKeyPos(int cardindex) const;
    // How many key cells a card gets on planned balls.
    static int CallableKeys(bool plannedToWin);
};

}  // namespace modes
