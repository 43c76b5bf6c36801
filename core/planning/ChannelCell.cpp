/*
 * Sorts card positions into five column lists by their remainder mod 5, with List as the single
 * lookup from channel number to list. GetAmount turns the list sizes into a ChannelAmount, and
 * duplicates count each time they were added.
 */
#include "core/planning/ChannelCell.h"

#include <algorithm>

namespace core {

std::vector<int>* ChannelCell::List(int channelIndex) {
    switch (channelIndex) {
        case 0: return &_cellList_b;
        case 1: return &_cellList_i;
        case 2: return &_cellList_n;
        case 3: return &_cellList_g;
        case 4: return &_cellList_o;
        default: return nullptr;
    }
}

void ChannelCell::Add(int cellIndex) {
    if (cellIndex < 0) return;
    // Position 13 goes to column 3. The guard above matters because -1 % 5 is -1 in C++, for which
    // List gives null.
    List(cellIndex % 5)->push_back(cellIndex);
}

void ChannelCell::Add(const std::vector<int>& cells) {
    for (int c : cells) Add(c);
}

bool ChannelCell::IsContain(int cellIndex) const {
    for (int ch = 0; ch < 5; ++ch) {
        const auto& list = *const_cast<ChannelCell*>(this)->List(ch);
        if (std::find(list.begin(), list.end(), cellIndex) != list.end()) return true;
    }
    return false;
}

ChannelAmount ChannelCell::GetAmount() const {
    ChannelAmount amount;
    for (int ch = 0; ch < 5; ++ch)
        amount.SetAmount(ch, static_cast<int>(const_cast<ChannelCell*>(this)->List(ch)->size()));
    return amount;
}

std::vector<int>& ChannelCell::GetCellList(int channelIndex) {
    if (auto* list = List(channelIndex)) return *list;
    // Emptied before each return, so nothing written through an earlier reference shows up.
    scratch_.clear();
    return scratch_;
}

std::vector<int> ChannelCell::GetTotalAmount() const {
    std::vector<int> all;
    for (int ch = 0; ch < 5; ++ch)
        for (int p : *const_cast<ChannelCell*>(this)->List(ch))
            if (p != 0) all.push_back(p);
    return all;
}

}  // namespace core
