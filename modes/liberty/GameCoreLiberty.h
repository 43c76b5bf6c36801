#pragma once
// Rules of Liberty: every card carries three statue cells and three torch cells on six drawn
// positions (the centre may be one). A card planned to win gets all six on planned balls; a card
// planned to lose only three to five of them, the others on numbers that are never called.
#include <map>
#include <vector>

#include "core/rules/GameCore.h"

namespace modes {

class GameCoreLiberty : public core::GameCore {
public:
    static constexpr int kStatueMark = 1;
    static constexpr int kTorchMark = 2;
    static constexpr int kPerKind = 3;

    // What a card has collected; a count rises when an icon starts flying.
    struct Counter {
        int currentStatuteCount = 0;
        int currentTorchCount = 0;
    };

    // Card index -> its counts; made anew by every planning.
    std::map<int, Counter> dictForCount;

    void PrepareCellBoard_Mode() override;
    void CalulateCardAndBallInfo() override;
    void RebuildCardData() override {}
    // Card 0 loses its round marks and gets six new ones on planned numbers; returns those six
    // numbers and up to four unmarked ones, shuffled.
    std::vector<int> RebuildForTipsData(int ballsLength) override;
    // 1 per card planned to win, else 0.
    std::vector<int> DebugBingoCreatInfo() override;

    // The card's counter (made at 0/0 when the card has none yet).
    Counter& CounterOf(int cardIndex) { return dictForCount[cardIndex]; }

    // Three statue and three torch marks in random order.
    static std::vector<int> ShuffledMarks();
};

}  // namespace modes
