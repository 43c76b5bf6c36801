/*
 * Builds a card's numbers in two steps on one set of columns. Creat25CellWithOutCallBall cuts the
 * full board to numbers the plan does not call and gives each its position; the Put methods then
 * overwrite chosen items with planned balls and mark them Changed. That mark is what GetAllIdlePos
 * and PutCellNumberReduceColId use to tell taken cells from open ones. A group must be reset
 * before it is used for another card.
 */
#include "core/planning/CardGroup.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "core/cards/BoardNumbers.h"
#include "framework/helpers/ArrayHelper.h"
#include "framework/managers/Debuger.h"

namespace core {

using framework::ArrayHelper;
using framework::Debuger;

CardGroup::CardGroup() { ResetWithBoardModel(); }

void CardGroup::ResetWithBoardModel() {
    dictColCellData.resize(kCardSide);
    for (int c = 0; c < kCardSide; ++c) {
        auto& items = dictColCellData[static_cast<size_t>(c)];
        // After a split the column is shorter, so it is grown back and every item overwritten,
        // which also clears old marks and positions.
        items.resize(kBallsPerColumn);
        for (int k = 0; k < kBallsPerColumn; ++k) {
            items[static_cast<size_t>(k)] = CardItem{};
            // Column 2 starts at 2 * 15 + 0 + 1 = 31 and ends at 45.
            items[static_cast<size_t>(k)].cellNumber = c * kBallsPerColumn + k + 1;
        }
    }
}

void CardGroup::Reset() {
    CanClickId.clear();
    ResetWithBoardModel();
}

void CardGroup::Creat25CellWithOutCallBall(ChannelBall& channelBall) {
    for (int c = 0; c < kCardSide; ++c) DoSplit(dictColCellData[static_cast<size_t>(c)], channelBall.GetColBalls(c), kCardSide);
    // Positions are given only after the split, since erasing and shuffling move the items. Row 2
    // of column 3 becomes 3 + 2 * 5 = 13.
    for (int c = 0; c < kCardSide; ++c) {
        auto& items = dictColCellData[static_cast<size_t>(c)];
        for (size_t r = 0; r < items.size(); ++r) items[r].childId = c + static_cast<int>(r) * kCardSide;
    }
}

// With 15 items and 4 of them removed, 11 are shuffled, the first 6 erased and 5 kept. When no
// more than leftCount remain, all stay, so a column can end up shorter than asked. Numbers not in
// the list are ignored.
void CardGroup::DoSplit(std::vector<CardItem>& splitList, const std::vector<int>& removeItems, int leftCount) {
    for (int number : removeItems) {
        auto it = std::find_if(splitList.begin(), splitList.end(),
                               [number](const CardItem& item) { return item.cellNumber == number; });
        if (it != splitList.end()) splitList.erase(it);
    }
    ArrayHelper::UpSet(splitList);
    const auto keep = static_cast<size_t>(std::max(0, leftCount));
    if (splitList.size() > keep) splitList.erase(splitList.begin(), splitList.end() - static_cast<std::ptrdiff_t>(keep));
}

// Goes by childId, not by list order, so items without a valid position are skipped.
std::vector<int> CardGroup::CellNumberList() const {
    std::vector<int> numbers(kCardCells, -1);
    for (const auto& items : dictColCellData)
        for (const auto& item : items)
            if (item.childId >= 0 && item.childId < kCardCells) numbers[static_cast<size_t>(item.childId)] = item.cellNumber;
    return numbers;
}

std::vector<int> CardGroup::GetAllIdlePos() const {
    std::vector<int> idle;
    GetAllIdlePos(idle);
    return idle;
}

// Returns childId values, which mean something only once Creat25CellWithOutCallBall has numbered
// the items.
void CardGroup::GetAllIdlePos(std::vector<int>& out) const {
    out.clear();
    out.reserve(kCardCells);
    for (const auto& items : dictColCellData)
        for (const auto& item : items)
            if (item.hitInfo == HitInfo::None) out.push_back(item.childId);
}

// Tests the column's actual length, so a row missing after a short split counts as outside.
bool CardGroup::InCard(int col, int row) const {
    const bool ok = col >= 0 && col < static_cast<int>(dictColCellData.size()) && row >= 0 &&
                    row < static_cast<int>(dictColCellData[static_cast<size_t>(col)].size());
    return ok;
}

// Replaces whatever the cell holds, even an earlier planned ball; the position itself stays as it
// was.
void CardGroup::PutCellNumber(int col, int row, int ballNumber) {
    if (!InCard(col, row)) {
        Debuger::LogError("col: " + std::to_string(col) + " row:" + std::to_string(row) +
                          " ballNumber:" + std::to_string(ballNumber));
        return;
    }
    auto& item = dictColCellData[static_cast<size_t>(col)][static_cast<size_t>(row)];
    item.cellNumber = ballNumber;
    item.hitInfo = HitInfo::Changed;
}

void CardGroup::PutCellNumberReduceColId(int col, int row, int ballNumber) {
    if (!InCard(col, row)) {
        Debuger::LogError("col: " + std::to_string(col) + " row:" + std::to_string(row) +
                          " ballNumber:" + std::to_string(ballNumber));
        return;
    }
    auto& items = dictColCellData[static_cast<size_t>(col)];
    // If rows 3 and 2 are taken, a ball meant for row 3 lands in row 1. If every row up to 0 is
    // taken, the ball is not placed and nothing is logged.
    for (int r = row; r >= 0; --r) {
        auto& item = items[static_cast<size_t>(r)];
        if (item.hitInfo == HitInfo::Changed) continue;
        item.cellNumber = ballNumber;
        item.hitInfo = HitInfo::Changed;
        return;
    }
}

std::vector<int> CardGroup::GetRandomChildPos(int count) {
    std::vector<int> positions(kCardCells);
    std::iota(positions.begin(), positions.end(), 0);
    ArrayHelper::UpSet(positions);
    // A negative count, or one of 25 or more, returns all 25 positions.
    if (count >= 0 && count < kCardCells) positions.resize(static_cast<size_t>(count));
    return positions;
}

}  // namespace core
