#pragma once
// Draws the planned balls of a round: five different numbers of every column range and four
// more from anywhere, shuffled. Draws of one range share a pool so that draws without refresh
// do not repeat numbers until the range is used up.
#include <vector>

#include "core/planning/ChannelBall.h"

namespace core {

class CreateBallController {
public:
    // A new ChannelBall holding CreateSystemCallNumber(HatchBallDefaultNum).
    static ChannelBall CrateBalls();
    // The same draw into `balls`, reusing its storage.
    static void CrateBalls(ChannelBall& balls);
    // count different balls: count / 5 of every column, the rest from any column, shuffled twice.
    static std::vector<int> CreateSystemCallNumber(int count);
    // count different numbers of [min, max) (count is cut to max - min).
    static std::vector<int> CreateNumbersForRange(int min, int max, int count, bool isfrehCanuseNuber);
    // The same numbers appended to `out`.
    static void AppendNumbersForRange(int min, int max, int count, bool isfrehCanuseNuber, std::vector<int>& out);

    // The numbers not drawn since the pool was last refreshed (held per engine).
    static std::vector<int>& canUseNumbers();
};

}  // namespace core
