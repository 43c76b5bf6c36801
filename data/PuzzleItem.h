#pragma once
// Puzzle progress of one stage, kept in the player record.
#include <vector>

namespace data {

struct PuzzleItem {
    int stageId = 0;
    int progessId = 0;              // current step, 1 to 3
    std::vector<int> targetAmount;  // one entry per piece of the current picture: -1 missing, 1 found
    bool allComplete = false;
};

}  // namespace data
