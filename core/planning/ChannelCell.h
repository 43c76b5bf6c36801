#pragma once
// Card positions grouped by column (position mod 5), each list in insertion order.
#include <vector>

#include "core/planning/ChannelAmount.h"

namespace core {

class ChannelCell {
public:
    std::vector<int> _cellList_b, _cellList_i, _cellList_n, _cellList_g, _cellList_o;

    // Appends to the list of column cellIndex mod 5; a negative position is ignored.
    void Add(int cellIndex);
    void Add(const std::vector<int>& cells);
    bool IsContain(int cellIndex) const;
    ChannelAmount GetAmount() const;
    // The column's own list; a channel outside 0-4 gives an empty scratch list.
    std::vector<int>& GetCellList(int channelIndex);
    // Every non-zero position of the five lists, column by column.
    std::vector<int> GetTotalAmount() const;

private:
    std::vector<int>* List(int channelIndex);
    std::vector<int> scratch_;
};

}  // namespace core
