#pragma once
// UI helper library shared by the screens.
#include <cstdint>

namespace framework {

class UT_Helper {
public:
    // The remainder with the sign of the dividend; 0 when the divisor is 0.
    static int64_t SafeRemainder(int64_t dividend, int64_t divisor) { return divisor == 0 ? 0 : dividend % divisor; }
};

}  // namespace framework
