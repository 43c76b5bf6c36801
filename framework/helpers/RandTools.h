#pragma once
// Random integers: uniform ranges from the engine's generator and cryptographic draws from the
// operating system's generator (engine::CryptoRandom; never seeded by the game).
#include <cstdint>

namespace framework {

class RandTools {
public:
    // Uniform between the two bounds, both included, in either order.
    static int GetSimpleRandomRange(int num1, int num2);
    // Four cryptographic bytes read as a little-endian signed 32-bit integer.
    static int32_t GetRandowInt32();
    // |GetRandowInt32()| modulo n, n = maxValue + 1 with bContain, else maxValue; 0 when n is 0.
    // Always within 0 .. |n| - 1, also for the most negative draw.
    static int GetRandowInt32WithMax(int maxValue, bool bContain);
    // 0 to 99.
    static int GetRandomPercent();
};

}  // namespace framework
