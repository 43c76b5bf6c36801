#pragma once
// UI helper library shared by the screens.
#include <cstdint>

namespace framework {

class UT_Helper {
public:
    // The remainder with the sign of the dividend; 0 when the divisor is 0.
    static int64_t SafeRemainder(int64_t dividend, int64_t divisor) { return divisor == 0 ? 0 : dividend % divisor; }
    // The chips one card wins: the bet once per bingo, at most four times; nothing for 0 or less.
    static int GetBingoAwardChips(int bingoNum, int betNum) {
        if (bingoNum <= 0) return 0;
        return (bingoNum >= 4 ? 4 : bingoNum) * betNum;
    }
};

}  // namespace framework
