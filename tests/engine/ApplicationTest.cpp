// Application services and the two random sources.
#include <gtest/gtest.h>

#include <random>

#include <climits>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Seams.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::Application;
using engine::CryptoRandom;
using engine::Random;

using ApplicationTest = testing_support::EngineTest;

// The override case is checked against the fixture's own engine. The fallback needs a second
// engine started with no data folder, so the test swaps engines and environment halfway and puts
// both back at the end.
TEST_F(ApplicationTest, DataFolderComesFromTheOverrideOrTheUserDataHome) {
    EXPECT_EQ(Application::PersistentDataPath(), DataDir());
    testing_support::TempDir xdg;
    // The value is copied into a string because setenv may invalidate the pointer getenv returned.
    // Afterwards old serves only as a flag for whether the variable existed, so one that was set
    // but empty is put back as empty instead of being removed.
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", xdg.Path().c_str(), 1);
    {
        // The fixture's engine ends before e is built, and e ends with this block before
        // RestartEngine runs, so two engines never exist side by side.
        engine_.reset();
        engine::EngineOptions options = MakeOptions();
        options.dataDir.clear();
        options.openPreferences = false;
        engine::Engine e(options);
        EXPECT_EQ(Application::PersistentDataPath(), xdg.Path() / "quindle");
        EXPECT_TRUE(std::filesystem::is_directory(xdg.Path() / "quindle"));
    }
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    RestartEngine();
}

TEST_F(ApplicationTest, OnlySafeLinksReachTheOpener) {
    std::vector<std::string> opened;
    // The seam takes the place of the real opener, so nothing is launched and each link that gets
    // through is recorded in order.
    engine::Seams::Current().urlOpener = [&](const std::string& url) { opened.push_back(url); };
    struct Case {
        const char* url;
        bool accepted;
    };
    // Accepted links come first, so opened[0] can be compared with cases[0]. Several refused rows
    // start with an accepted scheme: a space, a line break or a leading dash is enough to turn a
    // link down.
    const Case cases[] = {
        {"https://example.com/privacy?x=1&y=2", true},
        {"mailto:help@example.com?subject=Hi", true},
        {"market://details?id=game", true},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"-https://example.com", false},
        {"", false},
    };
    engine::LogCapture log;
    int refused = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(Application::OpenURL(c.url), c.accepted) << c.url;
        if (!c.accepted) ++refused;
    }
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], cases[0].url) << "the link reaches the opener unchanged";
    // Each refusal must write exactly one log line and each accepted link none: seven refused rows
    // give seven lines.
    EXPECT_EQ(static_cast<int>(log.Lines().size()), refused);
}

TEST_F(ApplicationTest, QuitAndKeepAwakeAreRecorded) {
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    Engine().StepFrames(5);  // a frame loop stops on the request
    // Quit comes before the first frame, so the count stays at 0 instead of reaching 5.
    EXPECT_EQ(engine::Time::FrameCount(), 0u);
    Application::SetKeepScreenOn(true);
    EXPECT_TRUE(Application::KeepScreenOn());
    Application::SetKeepScreenOn(false);
    EXPECT_TRUE(Application::IsHeadless());
    EXPECT_FALSE(Application::Version().empty());
}

TEST_F(ApplicationTest, IntegerRangesAreTheRawDrawModuloTheSpan) {
    // The remainder is taken in 32 bits; it must equal raw % span for every draw, also at the
    // extremes of both.
    std::mt19937 raws(5);
    // The seam captures raw by reference, so it is installed once and each assignment below
    // decides what the next Range call draws.
    uint32_t raw = 0;
    engine::Seams::Current().uniformDraws = [&] { return raw; };
    // Spans run from 1 for {0, 1} up to 4294967295 for the full int range. The draws 74 and 75 sit
    // on the edge of {1, 76}, whose span is 75: they give 75 and 1.
    const std::pair<int, int> ranges[] = {{0, 1},  {0, 2},       {0, 3},        {-2, 3},      {0, 7},      {0, 25},
                                          {1, 76}, {0, 1 << 30}, {INT_MIN, 0},  {-1, INT_MAX}, {INT_MIN, INT_MAX}};
    const uint32_t edges[] = {0u, 1u, 2u, 74u, 75u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu};
    for (int round = 0; round < 2000; ++round) {
        for (const auto& [min, max] : ranges) {
            // The subtraction is done in 64 bits because INT_MAX - INT_MIN overflows an int, while
            // the result, 4294967295, still fits in uint32_t.
            const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
            // The first nine rounds take the edge draws in turn and the rest take generated ones.
            // The 9 must match the length of edges; the fixed seed makes a failing draw
            // repeatable.
            raw = round < 9 ? edges[round] : static_cast<uint32_t>(raws());
            // For {-2, 3} the draw 0xFFFFFFFF leaves 0 modulo 5, so the result is -2. The sum is
            // also 64-bit: for the full range, 0xFFFFFFFE gives INT_MIN + 4294967294, which is
            // INT_MAX - 1.
            ASSERT_EQ(Random::Range(min, max), static_cast<int>(min + static_cast<int64_t>(raw % span)))
                << raw << " in [" << min << ", " << max << ")";
        }
    }
}

TEST_F(ApplicationTest, UniformGeneratorRangesSeedAndTestSeam) {
    // Integer ranges exclude the maximum, float ranges include both ends.
    engine::Seams::Current().uniformDraws = [] { return 0xFFFFFFFFu; };
    EXPECT_EQ(Random::Range(0, 10), 5) << "0xFFFFFFFF % 10";
    EXPECT_EQ(Random::Range(3.0f, 7.0f), 7.0f);
    // An empty or reversed range gives back its minimum. A span of 0 could not be used as a
    // divisor.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(9, 2), 9);
    engine::Seams::Current().uniformDraws = [] { return 0u; };
    EXPECT_EQ(Random::Range(-4, 4), -4);
    EXPECT_EQ(Random::Range(3.0f, 7.0f), 3.0f);
    // An empty function hands drawing back to the built-in generator. With the constant 0 still in
    // place, the loop below would see nothing but -2.
    engine::Seams::Current().uniformDraws = {};

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        const float f = Random::Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    // The five values are -2 to 2. With 2000 draws, the chance that an even generator misses one
    // is negligible.
    EXPECT_EQ(seen.size(), 5u);

    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 8; ++i) v.push_back(Random::Range(0, 1000));
        return v;
    };
    Random::InitState(7);
    const auto first = draw();
    Random::InitState(7);
    EXPECT_EQ(draw(), first) << "a seed repeats the sequence";
}

TEST_F(ApplicationTest, CryptoGeneratorUsesTheSystemOrTheTestSeam) {
    std::vector<uint8_t> a(32), b(32);
    CryptoRandom::GetBytes(a.data(), a.size());
    CryptoRandom::GetBytes(b.data(), b.size());
    // Two independent 32-byte draws match with a chance of 1 in 2^256, so equality means that the
    // bytes are not random.
    EXPECT_NE(a, b);
    engine::Seams::Current().cryptoBytes = [](uint8_t* out, size_t n) {
        for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(i);
    };
    CryptoRandom::GetBytes(a.data(), 4);
    // Only the first four bytes were requested from the seam; the rest of a still holds the
    // earlier system bytes and is left out of the comparison.
    EXPECT_EQ(std::vector<uint8_t>(a.begin(), a.begin() + 4), (std::vector<uint8_t>{0, 1, 2, 3}));
    Random::InitState(1);  // seeding the uniform generator leaves the seam alone
    CryptoRandom::GetBytes(b.data(), 2);
    EXPECT_EQ(b[1], 1);
}

}  // namespace
