#pragma once
// Balls grouped by card column (channel 0-4 = 1-15, 16-30, 31-45, 46-60, 61-75).
// dictColWithBalls holds a round's planned balls by column, in the order the columns were first
// met; the five lists b, ii, n, g, o and everyColPlanCount serve the column-balanced filler.
#include <utility>
#include <vector>

namespace core {

class ChannelBall {
public:
    std::vector<int> b, ii, n, g, o;
    std::vector<int> everyColPlanCount;
    // (column, balls) in first-use order.
    std::vector<std::pair<int, std::vector<int>>> dictColWithBalls;

    // Column of a ball number, -1 outside 1..75.
    static int GetColId(int ballNumber);

    // Appends every ball to its column's list, making the list on first use.
    void CreatBalls(const std::vector<int>& ballNumber);
    // Empties every list and does CreatBalls, reusing the lists' storage (a round's generator
    // is refilled round after round).
    void RefillBalls(const std::vector<int>& ballNumber);
    // The column's planned balls (the list itself). A column without balls logs an error and
    // gets an empty list.
    std::vector<int>& GetColBalls(int colId);
    // A new list of all planned balls, column list after column list.
    std::vector<int> GetBallList() const;
    // A deep copy.
    ChannelBall Clone() const { return *this; }

    // Column-balanced filler.
    void ResetWithBoardModel();
    // The channel list itself; an index outside 0-4 gives an empty scratch list.
    std::vector<int>& GetBallList(int channelIndex);
    void Add(int channelIndex, int ball);
    void Add(int channelIndex, const std::vector<int>& balls);
    // Removes from each channel list one occurrence of every element of other's same list.
    void Remove(const ChannelBall& other);
    // Keeps the first occurrence of every number in each channel list.
    void DistinctTotal();
    // Every non-zero number of the five channel lists, channel by channel.
    std::vector<int> GetTotalAmount() const;
    // Removes the number from its column list (GameCore::GetBingoIndex decides the column).
    void RemoveItem(int item);
    // num -= the channel's count; returns count + num when num stays positive, else the count.
    int AcceptDealNum(int chennel, int& num);
    // How many more balls each column needs: each column is brought to 4-6 balls, then the
    // rest of totalCount is spread over random columns.
    std::vector<int> DealColBalance(int totalCount);

private:
    std::vector<int>* Channel(int channelIndex);
    const std::vector<int>* Channel(int channelIndex) const;
    std::vector<int> scratch_;
};

}  // namespace core
