// The shuffles, picks and random integers that deal every round.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <cstring>
#include <deque>
#include <set>

#include "engine/Random.h"
#include "engine/Seams.h"
#include "framework/helpers/ArrayHelper.h"
#include "framework/helpers/CommonTools.h"
#include "framework/helpers/RandTools.h"
#include "framework/helpers/SomeExtend.h"

using namespace framework;

namespace {
// Scripted raw draws for the uniform generator; counts how many were taken.
class ScriptedRandom {
public:
    // The installed function captures this, so the object must stay in place and alive while draws
    // are taken. Once the script is used up it goes on with 0.
    explicit ScriptedRandom(std::deque<uint32_t> draws) : draws_(std::move(draws)) {
        engine::Seams::Current().uniformDraws = [this] {
            // Counted before the check for an empty script, so draws beyond the scripted ones show
            // up in Taken().
            ++taken_;
            if (draws_.empty()) return 0u;
            uint32_t d = draws_.front();
            draws_.pop_front();
            return d;
        };
    }
    // Puts the normal generator back; otherwise later draws would call into a destroyed object.
    ~ScriptedRandom() { engine::Seams::Current().uniformDraws = {}; }
    int Taken() const { return taken_; }

private:
    std::deque<uint32_t> draws_;
    int taken_ = 0;
};

// Cryptographic bytes giving one fixed 32-bit value (little-endian).
class FixedCrypto {
public:
    // Repeats the four bytes for longer requests, lowest byte first: 0x04030201 is written as 01
    // 02 03 04.
    explicit FixedCrypto(int32_t value) {
        engine::Seams::Current().cryptoBytes = [value](uint8_t* out, size_t count) {
            uint32_t raw = static_cast<uint32_t>(value);
            for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(raw >> (8 * (i % 4)));
        };
    }
    ~FixedCrypto() { engine::Seams::Current().cryptoBytes = {}; }
};
}  // namespace

TEST(UpSet, SwapsEachPositionWithADrawFromTheWholeRange) {
    // Draws for n = 4 give j = 2, 0, 2, 3 (raw % 4).
    ScriptedRandom random({2, 4, 6, 7});
    std::vector<int> v{10, 11, 12, 13};
    ArrayHelper::UpSet(v);
    // i0<->2: 12 11 10 13; i1<->0: 11 12 10 13; i2<->2: same; i3<->3: same.
    EXPECT_EQ(v, (std::vector<int>{11, 12, 10, 13}));
    // The last position takes a draw too, although it has nothing after it. Dropping that draw
    // would shift the random sequence for whatever comes next.
    EXPECT_EQ(random.Taken(), 4);
}

TEST(UpSet, DrawCountsForShortLists) {
    {
        ScriptedRandom random({});
        std::vector<int> one{7};
        ArrayHelper::UpSet(one);
        // A single element needs no draw, so the generator's sequence is not moved on.
        EXPECT_EQ(random.Taken(), 0);
    }
    {
        ScriptedRandom random({1, 1});
        std::vector<int> two{1, 2};
        ArrayHelper::UpSet(two);
        EXPECT_EQ(random.Taken(), 2);
        EXPECT_EQ(two, (std::vector<int>{2, 1}));  // i0 swaps with 1; i1 draws itself
    }
}

TEST(RandomConfuse, NeverMovesThePrefixAndDrawsFromTheRest) {
    engine::Random::InitState(99);
    for (int trial = 0; trial < 50; ++trial) {
        std::vector<int> v{0, 1, 2, 3, 4, 5, 6, 7};
        SomeExtend::RandomConfuse(v, 3);
        EXPECT_EQ(v[0], 0);
        EXPECT_EQ(v[1], 1);
        EXPECT_EQ(v[2], 2);
        // Compared as a multiset, to show that the shuffle neither loses nor repeats a value.
        EXPECT_EQ(std::multiset<int>(v.begin(), v.end()), (std::multiset<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    }
    // Draw for draw: i3 draws 3 + raw % 5.
    ScriptedRandom random({4, 0, 0, 0, 0});
    std::vector<int> v{0, 1, 2, 3, 4, 5, 6, 7};
    SomeExtend::RandomConfuse(v, 3);
    // i3<->7: 0 1 2 7 4 5 6 3; i4<->3: 0 1 2 4 7 5 6 3; i5<->3: ... 5 7 4 6 3; i6<->3; i7<->3.
    EXPECT_EQ(random.Taken(), 5);
    // The last two swaps in full: i6 gives 0 1 2 6 7 4 5 3, then i7 puts 3 back at index 3 and 6
    // at the end.
    EXPECT_EQ(v, (std::vector<int>{0, 1, 2, 3, 7, 4, 5, 6}));
}

TEST(RandomGet, WholeSourceUnshuffledOrDistinctSubset) {
    const std::vector<int> src{1, 2, 3, 4, 5};
    {
        ScriptedRandom random({3, 3, 3});
        // Asking for the full size or more returns the source in its own order and takes no draws,
        // so callers must not expect a shuffle here.
        EXPECT_EQ(SomeExtend::RandomGet(src, 5), src);
        EXPECT_EQ(SomeExtend::RandomGet(src, 9), src);
        EXPECT_EQ(random.Taken(), 0);
    }
    engine::Random::InitState(7);
    for (int trial = 0; trial < 30; ++trial) {
        auto two = SomeExtend::RandomGet(src, 2);
        ASSERT_EQ(two.size(), 2u);
        // The source has no repeated values, so two unequal results mean two different positions.
        EXPECT_NE(two[0], two[1]);
        EXPECT_TRUE(ArrayHelper::Contain(src, two[0]) && ArrayHelper::Contain(src, two[1]));
    }
    EXPECT_TRUE(SomeExtend::RandomGet(src, 0).empty());
    EXPECT_TRUE(SomeExtend::RandomGet(std::vector<int>{}, 2).empty());
}

TEST(RandomGetIndexByProbability, ZeroWeightsAndTheExactZeroDraw) {
    {
        ScriptedRandom random({0});  // float draw exactly 0
        // The running sum at index 0 is 0, which already reaches a draw of 0. This is how a zero
        // weight can still be picked.
        EXPECT_EQ(SomeExtend::RandomGetIndexByProbability({0.0f, 1.0f}), 0);
    }
    engine::Random::InitState(3);
    for (int i = 0; i < 100; ++i) {
        // Any positive draw skips the zero-weight index.
        const int index = SomeExtend::RandomGetIndexByProbability({0.0f, 1.0f});
        if (index == 0) ADD_FAILURE() << "zero weight chosen";
    }
    EXPECT_EQ(SomeExtend::RandomGetIndexByProbability({0.0f, 0.0f}), 0);
    // An empty list also gives 0, so the result is not proof that there is an element to read.
    EXPECT_EQ(SomeExtend::RandomGetIndexByProbability({}), 0);
    ScriptedRandom top({0xFFFFFFFFu});  // draw = total: the last index that reaches it
    // The draw equals the total of 3. The running sums are 1, 3 and 3, so index 1 reaches it first
    // and the trailing zero weight is not chosen.
    EXPECT_EQ(SomeExtend::RandomGetIndexByProbability({1.0f, 2.0f, 0.0f}), 1);
}

TEST(RandTools, UniformRangeIncludesBothBoundsInEitherOrder) {
    engine::Random::InitState(11);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        // The bounds are passed in reverse; they are sorted inside, so 5 and 2 cover 2 to 5.
        const int v = RandTools::GetSimpleRandomRange(5, 2);
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 5);
        seen.insert(v);
    }
    // With 400 draws over four values, missing one of them is practically impossible, and the seed
    // keeps the outcome the same on each run.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));

    // The top of the int range used to overflow (max + 1); in 64 bits every draw lands inside.
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    ScriptedRandom draws({0u, 1u, 0xFFFFFFFFu, 0u, 0xFFFFFFFFu});
    EXPECT_EQ(RandTools::GetSimpleRandomRange(kMax - 1, kMax), kMax - 1);
    // The span is 2 and the draw is 1, so the result is the lower bound plus 1, which is the
    // maximum.
    EXPECT_EQ(RandTools::GetSimpleRandomRange(kMax, kMax - 1), kMax);
    EXPECT_EQ(RandTools::GetSimpleRandomRange(0, kMax), kMax);  // 2^32 - 1 mod 2^31
    // The span is 2^32, which would become 0 in 32 bits and make the modulo divide by zero.
    EXPECT_EQ(RandTools::GetSimpleRandomRange(kMin, kMax), kMin);
    EXPECT_EQ(RandTools::GetSimpleRandomRange(kMax, kMin), kMax);
}

// The divisor is max + 1 when the maximum is included and max otherwise. The absolute value must
// be taken in a wider type, because that of INT32_MIN is 2147483648 and does not fit 32 bits;
// modulo 100 it gives 48.
TEST(RandTools, CryptographicModuloStaysInRange) {
    struct Case {
        int32_t draw;
        int max;
        bool contain;
        int expected;
    };
    const Case cases[] = {
        {25, 10, true, 3},         // 25 % 11
        {25, 10, false, 5},        // 25 % 10
        {-25, 10, false, 5},       // absolute value first
        {12345, 0, false, 0},      // n = 0 gives 0
        {INT32_MIN, 10, true, static_cast<int>((2147483648LL) % 11)},
        {INT32_MIN, 100, false, 48},
        {INT32_MAX, 100, false, 47},
        {-1, -5, false, 1},        // negative n: remainder keeps the dividend's sign
    };
    for (const auto& c : cases) {
        FixedCrypto crypto(c.draw);
        EXPECT_EQ(RandTools::GetRandowInt32WithMax(c.max, c.contain), c.expected)
            << c.draw << " max " << c.max << " contain " << c.contain;
    }
    FixedCrypto bytes(0x04030201);
    EXPECT_EQ(RandTools::GetRandowInt32(), 0x04030201);  // little-endian
    // Replaces the source set by the object above, which is still in scope. A negative remainder
    // from this value would break the lower bound checked below.
    FixedCrypto most(INT32_MIN);
    const int percent = RandTools::GetRandomPercent();
    EXPECT_GE(percent, 0);
    EXPECT_LT(percent, 100);
}

TEST(RandTools, PercentFromTheOperatingSystemNeverReaches100) {
    for (int i = 0; i < 500; ++i) {
        // No fixed bytes are installed here, so this uses real system randomness and can only
        // check the range.
        const int p = RandTools::GetRandomPercent();
        ASSERT_GE(p, 0);
        ASSERT_LE(p, 99);
    }
}

TEST(CommonTools, RandomAllocSplitsWithinBounds) {
    engine::Random::InitState(5);
    for (int trial = 0; trial < 50; ++trial) {
        // The arguments are the total, the number of parts, the upper limit per part and the lower
        // limit. With -1 as the upper limit, only the minimum and the sum are checked.
        auto parts = CommonTools::RandomAlloc(10, 3, -1, 1);
        ASSERT_TRUE(parts);
        ASSERT_EQ(parts->size(), 3u);
        int sum = 0;
        for (int p : *parts) {
            EXPECT_GE(p, 1);
            sum += p;
        }
        EXPECT_EQ(sum, 10);
        // Possible because 12 lies between 3 * 2 = 6 and 3 * 5 = 15.
        auto capped = CommonTools::RandomAlloc(12, 3, 5, 2);
        ASSERT_TRUE(capped);
        for (int p : *capped) EXPECT_TRUE(p >= 2 && p <= 5);
    }
    // Impossible splits give no value: three parts of at least 1 need 3, and three parts of at
    // most 5 cannot reach 20.
    EXPECT_FALSE(CommonTools::RandomAlloc(2, 3, -1, 1));
    EXPECT_FALSE(CommonTools::RandomAlloc(20, 3, 5, 1));
    EXPECT_FALSE(CommonTools::RandomAlloc(0, 3, -1, 1));

    // Draws distinct values from 10 to 14; the upper bound is excluded. Those are five values, so
    // the request for six below has no answer.
    auto index = CommonTools::RandomCreateIndex(3, 10, 15);
    ASSERT_TRUE(index);
    EXPECT_EQ(std::set<int>(index->begin(), index->end()).size(), 3u);
    for (int v : *index) EXPECT_TRUE(v >= 10 && v < 15);
    EXPECT_FALSE(CommonTools::RandomCreateIndex(6, 10, 15));
}
