/*
 * Draws random integers from two sources: the engine's generator for a range, and cryptographic
 * bytes for the draws reduced by a modulus.
 */
#include "framework/helpers/RandTools.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Random.h"
#include "framework/panels/UT_Helper.h"

namespace framework {

int RandTools::GetSimpleRandomRange(int num1, int num2) {
    const int low = std::min(num1, num2);
    const int high = std::max(num1, num2);
    return engine::Random::RangeInclusive(low, high);
}

int32_t RandTools::GetRandowInt32() {
    uint8_t bytes[4] = {};
    engine::CryptoRandom::GetBytes(bytes, sizeof bytes);
    // Each byte is widened to unsigned before shifting, so the top byte cannot overflow a signed
    // int and the result does not depend on the machine's byte order.
    const uint32_t raw = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                         (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    return static_cast<int32_t>(raw);
}

int RandTools::GetRandowInt32WithMax(int maxValue, bool bContain) {
    // Computed in 64 bits so that adding 1 to the largest int does not overflow. With n 10, a draw
    // of -13 gives 13 and then 3.
    const int64_t n = bContain ? static_cast<int64_t>(maxValue) + 1 : maxValue;
    // The absolute value is taken in 64 bits so that the most negative draw stays positive.
    const int64_t magnitude = std::llabs(static_cast<int64_t>(GetRandowInt32()));
    return static_cast<int>(UT_Helper::SafeRemainder(magnitude, n));
}

int RandTools::GetRandomPercent() { return GetRandowInt32WithMax(100, false); }

}  // namespace framework
