#pragma once
// Reading the reals of a message payload as whole numbers.
#include <cmath>

namespace lobby {

// A real cut toward zero; 0 for one that is not a number or does not fit an int.
inline int CutToInt(float value) {
    if (!std::isfinite(value) || std::fabs(value) >= 2147483648.0f) return 0;
    return static_cast<int>(value);
}

}  // namespace lobby
