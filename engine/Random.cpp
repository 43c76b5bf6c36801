#include "engine/Random.h"

#include <openssl/rand.h>
#include <sys/random.h>

#include <cstring>
#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
Random::Source& TestSource() {
    static Random::Source source;
    return source;
}
CryptoRandom::Source& CryptoTestSource() {
    static CryptoRandom::Source source;
    return source;
}
}  // namespace

uint32_t Random::Next() {
    if (auto& source = TestSource()) return source();
    return Generator()();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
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

void Random::SetSourceForTest(Source source) { TestSource() = std::move(source); }

void CryptoRandom::GetBytes(uint8_t* out, size_t count) {
    if (auto& source = CryptoTestSource()) {
        source(out, count);
        return;
    }
    size_t done = 0;
    while (done < count) {
        const ssize_t n = getrandom(out + done, count - done, 0);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    if (done < count) RAND_bytes(out + done, static_cast<int>(count - done));
}

void CryptoRandom::SetSourceForTest(Source source) { CryptoTestSource() = std::move(source); }

}  // namespace engine
