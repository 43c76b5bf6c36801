#pragma once
// Rules of Viral Collapse: the round core's classic planning of the cards, plus per card a
// hidden count of called balls after which the card's next daub brings the serum and wins it
// (10 to 24 for a card planned to win, never for one planned to lose). Every third ball event
// (a call interval without a ball included) the virus spreads on every card.
#include <vector>

#include "core/rules/GameCore.h"
#include "engine/Delegate.h"

namespace modes {

class GameCoreViralCollapse : public core::GameCore {
public:
    static constexpr int kBallsPerSpread = 3;
    static constexpr int kNeverWins = 9999;

    int currentSpreadCount = 0;
    int serumItemId = 0;
    int hatchBallCounter = 0;                 // ball events since the last spread, 0 to 2
    std::vector<int> startCheckBingoIndex;    // per card: called balls before a daub wins
    std::vector<int> forTipsIndex;            // the demo card's count; empty outside the demo
    engine::MulticastDelegate<void()> onHatchMeetBallNum;  // the cards' spread handlers

    // Round settings; the ball event runs PushOneBall alone.
    void PrepareCellBoard_Mode() override;
    // Counts ball events (0 included) and runs the spread handlers on every third one.
    void PushOneBall(int ball);
    // Whether a daub on the card wins now.
    bool CanBingoOnCellClickRight(int cardIndex) const;
    // Draws the hidden counts after the classic planning.
    void RebuildCardData() override;
    // The demo card's count (6 or 7); returns its top row and the five lowest numbers not on
    // it, shuffled.
    std::vector<int> RebuildForTipsData(int ballsLength) override;
    // 1 per card planned to win, else 0.
    std::vector<int> DebugBingoCreatInfo() override;

private:
    static bool Passed(const std::vector<int>& counts, int cardIndex, int called);
};

}  // namespace modes
