#pragma once
// The engine's uniform generator: integer ranges exclude the maximum, float ranges include
// both ends. Seedable (--seed); tests may replace the source entirely.
#include <cstdint>
#include <functional>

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

    // Test seam: a source of raw 32-bit draws replacing the generator (empty restores it).
    using Source = std::function<uint32_t()>;
    static void SetSourceForTest(Source source);

private:
    static uint32_t Next();
};

// The operating system's cryptographic generator. Never seeded by the game.
class CryptoRandom {
public:
    static void GetBytes(uint8_t* out, size_t count);
    // Test seam: bytes come from `source` instead of the OS (empty restores the OS).
    using Source = std::function<void(uint8_t* out, size_t count)>;
    static void SetSourceForTest(Source source);
};

}  // namespace engine
