#include "engine/Random.h"

#include <openssl/rand.h>
#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>

#include "engine/Seams.h"

namespace engine {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

uint32_t Random::Next() {
    if (const auto& draws = Seams::Current().uniformDraws) [[unlikely]] return draws();
    return static_cast<uint32_t>(Generator()());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The span of two ints fits in 32 bits, so the remainder is taken in 32 bits (the same
    // value as in 64, in a cheaper division).
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

int Random::RangeInclusive(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;  // at most 2^32
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(Next()) / 4294967295.0);
}

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

namespace {
// Fills `out` from the operating system's generator, OpenSSL's when that fails.
void ReadSystemBytes(uint8_t* out, size_t count) {
    size_t done = 0;
    while (done < count) {
        const ssize_t n = getrandom(out + done, count - done, 0);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    if (done < count) RAND_bytes(out + done, static_cast<int>(count - done));
}

// Bytes of the operating system's generator read one block at a time: the game draws four
// bytes at a time, hundreds of times a round, and one system call per draw cost more than the
// rest of the draw. Each byte is handed out once.
struct SystemBlock {
    std::array<uint8_t, 512> bytes{};
    size_t next = 0;
    bool filled = false;

    void Take(uint8_t* out, size_t count) {
        if (count >= bytes.size()) {
            ReadSystemBytes(out, count);
            return;
        }
        while (count > 0) {
            if (!filled || next == bytes.size()) {
                ReadSystemBytes(bytes.data(), bytes.size());
                next = 0;
                filled = true;
            }
            const size_t n = std::min(count, bytes.size() - next);
            std::memcpy(out, bytes.data() + next, n);
            std::memset(bytes.data() + next, 0, n);
            next += n;
            out += n;
            count -= n;
        }
    }
};
}  // namespace

void CryptoRandom::GetBytes(uint8_t* out, size_t count) {
    if (const auto& source = Seams::Current().cryptoBytes) {
        source(out, count);
        return;
    }
    thread_local SystemBlock block;
    block.Take(out, count);
}

}  // namespace engine
