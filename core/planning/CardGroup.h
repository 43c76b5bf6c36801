#pragma once
// Number builder of one card: 15 candidates per column, cut to 5 numbers that the plan does not
// call, then planned balls are put on chosen positions (CreatBallCardsInfo::BuildCBD).
#include <vector>

#include "core/planning/CardItem.h"
#include "core/planning/ChannelBall.h"

namespace core {

class CardGroup {
public:
    CardGroup();

    std::vector<int> CanClickId;                       // positions that got a planned ball
    std::vector<std::vector<CardItem>> dictColCellData; // column -> items; index r is row r

    // Every column gets its 15 numbers, ascending, none planned yet.
    void ResetWithBoardModel();
    // Back to a new group (no planned positions, the full board), keeping the lists' storage.
    void Reset();
    // Keeps 5 random numbers per column that are not planned and numbers their positions.
    void Creat25CellWithOutCallBall(ChannelBall& channelBall);
    // Removes the items of removeItems' numbers, shuffles, and cuts from the front to leftCount.
    static void DoSplit(std::vector<CardItem>& splitList, const std::vector<int>& removeItems, int leftCount);
    // The 25 numbers in position order (-1 for a position without item).
    std::vector<int> CellNumberList() const;
    // Positions whose number is not planned, column by column.
    std::vector<int> GetAllIdlePos() const;
    // The same into `out` (cleared first), reusing its storage.
    void GetAllIdlePos(std::vector<int>& out) const;
    // Puts a planned ball at (col, row). Outside the card: an error line, nothing changes.
    void PutCellNumber(int col, int row, int ballNumber);
    // Puts a planned ball at row or the nearest row above it that has none yet.
    void PutCellNumberReduceColId(int col, int row, int ballNumber);
    // The positions 0..24 shuffled, cut to count.
    static std::vector<int> GetRandomChildPos(int count);

private:
    bool InCard(int col, int row) const;
};

}  // namespace core
