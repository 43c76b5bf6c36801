// BASELINE, not game code: the least a bingo round can do, as a yardstick for the game's own
// round (docs/perf.md compares round-sim's card-rounds per second with it). Six random cards
// (five distinct numbers per column from the column's 15, the centre free), 29 calls drawn from
// a shuffled 1..75, a 25-bit daub mask per card and the 13 classic patterns as bit masks.
// No planning, no planner statistics, no items, no payout.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>

namespace {

constexpr int kCards = 6;
constexpr int kCalls = 29;

constexpr uint32_t Bit(int position) { return 1u << position; }

constexpr std::array<uint32_t, 13> BaselinePatterns() {
    std::array<uint32_t, 13> masks{};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) masks[static_cast<size_t>(r)] |= Bit(c + r * 5);       // horizontal lines
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r) masks[static_cast<size_t>(5 + c)] |= Bit(c + r * 5);   // vertical lines
    for (int i = 0; i < 5; ++i) {
        masks[10] |= Bit(i * 6);
        masks[11] |= Bit(4 + i * 4);
    }
    masks[12] = Bit(0) | Bit(4) | Bit(20) | Bit(24);
    return masks;
}

struct BaselineCard {
    std::array<int8_t, 76> positionOf;  // -1: not on the card
    uint32_t daubed;
};

void DealBaselineCard(BaselineCard& card, std::mt19937& rng) {
    card.positionOf.fill(-1);
    card.daubed = Bit(12);
    std::array<int, 15> column{};
    for (int c = 0; c < 5; ++c) {
        std::iota(column.begin(), column.end(), c * 15 + 1);
        for (int r = 0; r < 5; ++r) {  // partial Fisher-Yates: five distinct numbers
            std::uniform_int_distribution<int> pick(r, 14);
            std::swap(column[static_cast<size_t>(r)], column[static_cast<size_t>(pick(rng))]);
            if (!(c == 2 && r == 2))
                card.positionOf[static_cast<size_t>(column[static_cast<size_t>(r)])] = static_cast<int8_t>(c + r * 5);
        }
    }
}

int PlayBaselineRound(std::array<BaselineCard, kCards>& cards, std::array<int, 75>& balls, std::mt19937& rng) {
    static constexpr std::array<uint32_t, 13> patterns = BaselinePatterns();
    for (BaselineCard& card : cards) DealBaselineCard(card, rng);
    for (int i = 0; i < kCalls; ++i) {  // the first 29 of a shuffle
        std::uniform_int_distribution<int> pick(i, 74);
        std::swap(balls[static_cast<size_t>(i)], balls[static_cast<size_t>(pick(rng))]);
        const int ball = balls[static_cast<size_t>(i)];
        for (BaselineCard& card : cards)
            if (const int p = card.positionOf[static_cast<size_t>(ball)]; p >= 0) card.daubed |= Bit(p);
    }
    int bingos = 0;
    for (const BaselineCard& card : cards)
        for (uint32_t mask : patterns) bingos += (card.daubed & mask) == mask;
    return bingos;
}

void BM_Baseline_MinimalBitmaskRound(benchmark::State& state) {
    std::mt19937 rng(1);
    std::array<BaselineCard, kCards> cards{};
    std::array<int, 75> balls{};
    std::iota(balls.begin(), balls.end(), 1);
    for (auto _ : state) benchmark::DoNotOptimize(PlayBaselineRound(cards, balls, rng));
    state.SetItemsProcessed(state.iterations() * kCards);  // items = card-rounds
}
BENCHMARK(BM_Baseline_MinimalBitmaskRound);

}  // namespace
