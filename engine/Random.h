#pragma once
// The engine's uniform generator: integer ranges exclude the maximum, float ranges include
// both ends. Seedable (--seed); a test replaces the draws through Seams::uniformDraws.
#include <cstddef>
#include <cstdint>

namespace engine {

class Random {
public:
    // [min, max) for integers; returns min when max <= min.
    static int Range(int min, int max);
    // [min, max] for integers, computed in 64 bits so that max may be INT_MAX; returns min when
    // max <= min. Draws as Range(min, max + 1) does wherever that can be written.
    static int RangeInclusive(int min, int max);
    // [min, max] for floats.
    static float Range(float min, float max);
    // [0, 1].
    static float Value();
    static void InitState(uint32_t seed);

private:
    static uint32_t Next();
};

// The operating system's cryptographic generator. Never seeded by the game; a test replaces
// the bytes through Seams::cryptoBytes.
class CryptoRandom {
public:
    static void GetBytes(uint8_t* out, size_t count);
};

}  // namespace engine
