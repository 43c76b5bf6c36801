#pragma once
// Fixture of the round-core tests: a headless engine on a data folder of its own (preferences in
// memory only), a fresh player record, fresh round settings and seeded random sources (the
// cryptographic one replaced by a seeded stream), all restored after each test.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/rules/GameCore.h"
#include "engine/Engine.h"
#include "tests/support/TestEngine.h"

namespace core {

namespace core_test {

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new engine on the same data folder, started as `quindle --seed N` starts it; the
    // cryptographic source is the operating system's again.
    void RestartEngineWithSeed(uint32_t seed);
    // A new engine started as `quindle` starts without --data-dir (on the user's data folder).
    void RestartEngineWithoutDataFolder();
    const std::filesystem::path& DataDir() const { return data_.Path(); }
    // Seeds both random sources.
    static void Seed(uint32_t seed);
    // The next cryptographic draws give exactly these 32-bit values, then zeros.
    static void ScriptCrypto(std::vector<int32_t> values);
    // The next draws of the engine's generator give exactly these raw values, then zeros.
    static void ScriptUniform(std::vector<uint32_t> values);
    engine::Engine& Engine() { return *engine_; }
    // A classic rules object made through the registry and published as Instance.
    static std::shared_ptr<GameCore> MakeClassic(int cards);
    // A classic round planned and filled with the given number of cards.
    static std::shared_ptr<GameCore> BuildClassicRound(int cards);

private:
    testing_support::TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
};

// Daubs every cell of the card whose number is in `balls`.
void DaubNumbers(Card& card, const std::vector<int>& balls);
// Number of classic patterns complete on the card's daubs.
int CompletePatterns(const Card& card);
// Positions (column + row x 5) of the card's cells whose number is in `balls`.
std::vector<int> PositionsHolding(const Card& card, const std::vector<int>& balls);

}  // namespace core_test

}  // namespace core
