/*
 * Deals up to five numbers into slots in shuffled order, then flags slots as their numbers are
 * called, until no flag is zero.
 */
#include "core/cards/CGameItem.h"

#include <algorithm>

#include "framework/helpers/ArrayHelper.h"

namespace core {

using framework::ArrayHelper;

void CGameItem::PutInNumner(std::vector<int>& putNumbers) {
    if (putNumbers.size() > 5) return;
    // A list of {12, 40} becomes {12, 40, 0, 0, 0} before the shuffle.
    putNumbers.resize(5, 0);
    collectInfo.fill(0);
    ballNumberList.assign(5, 0);
    ArrayHelper::UpSet(putNumbers);
    std::copy(putNumbers.begin(), putNumbers.end(), ballNumberList.begin());
}

int CGameItem::canToInventory(int ballNumber) {
    auto it = std::find(ballNumberList.begin(), ballNumberList.end(), ballNumber);
    if (it == ballNumberList.end()) return -1;
    const auto slot = static_cast<size_t>(it - ballNumberList.begin());
    // ballNumberList is public and may outgrow the five flags, hence the bound.
    if (slot >= collectInfo.size() || collectInfo[slot] != 0) return -1;
    collectInfo[slot] = 8;
    return static_cast<int>(slot) + 1;
}

bool CGameItem::OverBingo() const {
    return std::all_of(collectInfo.begin(), collectInfo.end(), [](int c) { return c != 0; });
}

}  // namespace core
