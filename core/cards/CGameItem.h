#pragma once
// A five-number collection item: each slot holds a number and is collected once.
#include <array>
#include <vector>

namespace core {

class CGameItem {
public:
    std::array<int, 5> collectInfo{};   // 0: slot not collected
    std::vector<int> ballNumberList = std::vector<int>(5, 0);
    bool hadBingo = false;
    std::vector<int> turnOrder;

    // More than 5 numbers: nothing. Fewer: the given list is padded with 0 to 5. The list is
    // shuffled in place and copied into the slots.
    void PutInNumner(std::vector<int>& putNumbers);
    // Collects the first slot holding ballNumber: its slot + 1, or -1 when there is none or it
    // is already collected.
    int canToInventory(int ballNumber);
    bool OverBingo() const;
};

}  // namespace core
