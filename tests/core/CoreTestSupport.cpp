/*
 * Creates a headless engine for each test and decides where its random numbers come from. SetUp
 * builds the engine, registers the core and seeds; after that a test may replace either source
 * through the engine's seams with a fixed script. MakeClassic and BuildClassicRound then make a
 * round from those sources, so a script or seed has to be in place before they are called. The
 * free functions at the end work on a finished card and know nothing of the engine.
 */
#include "CoreTestSupport.h"

#include <algorithm>
#include <deque>
#include <random>

#include "core/rules/ClassicBingoType.h"
#include "core/RegisterCore.h"
#include "core/rules/GameCoreFactory.h"
#include "data/RecordManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Seams.h"

namespace core {

using data::GameMode;

namespace core_test {

void CoreTest::SetUp() {
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = data_.Path();
    options.openPreferences = false;
    engine_ = std::make_unique<engine::Engine>(options);
    RegisterCore();
    Seed(1);
}

void CoreTest::TearDown() {
    engine_.reset();
}

void CoreTest::RestartEngineWithSeed(uint32_t seed) {
    // Destroyed before the next engine is constructed; assigning the new one directly would have
    // both alive at once.
    engine_.reset();
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = data_.Path();
    options.openPreferences = false;
    options.seed = seed;
    engine_ = std::make_unique<engine::Engine>(options);
}

void CoreTest::RestartEngineWithoutDataFolder() {
    engine_.reset();
    engine::EngineOptions options;
    options.headless = true;
    options.openPreferences = false;
    engine_ = std::make_unique<engine::Engine>(options);
}

void CoreTest::Seed(uint32_t seed) {
    // Removes a script left by ScriptUniform, so that the engine's generator draws from its seed
    // again.
    engine::Seams::Current().uniformDraws = {};
    engine::Random::InitState(seed);
    // The altered seed keeps this stream from repeating the engine's. The shared pointer lets
    // copies of the function advance one common stream.
    auto stream = std::make_shared<std::mt19937>(seed ^ 0x9e3779b9u);
    engine::Seams::Current().cryptoBytes = [stream](uint8_t* out, size_t count) {
        for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>((*stream)() & 0xff);
    };
}

void CoreTest::ScriptCrypto(std::vector<int32_t> values) {
    auto bytes = std::make_shared<std::deque<uint8_t>>();
    for (int32_t v : values) {
        const auto u = static_cast<uint32_t>(v);
        // Lowest byte first: 0x01020304 is queued as 04 03 02 01, so a little-endian reader gets
        // the value back whole.
        for (int k = 0; k < 4; ++k) bytes->push_back(static_cast<uint8_t>((u >> (8 * k)) & 0xff));
    }
    engine::Seams::Current().cryptoBytes = [bytes](uint8_t* out, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            // An exhausted script yields zeros and does not fail, so too short a script goes
            // unnoticed.
            out[i] = bytes->empty() ? 0 : bytes->front();
            if (!bytes->empty()) bytes->pop_front();
        }
    };
}

void CoreTest::ScriptUniform(std::vector<uint32_t> values) {
    auto queue = std::make_shared<std::deque<uint32_t>>(values.begin(), values.end());
    engine::Seams::Current().uniformDraws = [queue]() -> uint32_t {
        if (queue->empty()) return 0;
        const uint32_t v = queue->front();
        queue->pop_front();
        return v;
    };
}

std::shared_ptr<GameCore> CoreTest::MakeClassic(int cards) {
    GameCore::PlayCardNum() = cards;
    auto core = GameCoreFactory::CreateForMode(GameMode::Classic);
    core->InitCore();
    core->PrepareCellBoard_Mode();
    return core;
}

std::shared_ptr<GameCore> CoreTest::BuildClassicRound(int cards) {
    auto core = MakeClassic(cards);
    core->CreatCardCallBallData();
    return core;
}

void DaubNumbers(Card& card, const std::vector<int>& balls) {
    for (auto& line : card.cellsData)
        for (Cell& cell : line)
            if (std::find(balls.begin(), balls.end(), cell.CellId) != balls.end()) cell.Lighten = true;
}

int CompletePatterns(const Card& card) {
    // Collects the lit cells as positions, the form in which the patterns are stored.
    std::vector<int> daubed;
    for (const auto& line : card.cellsData)
        for (const Cell& cell : line)
            if (cell.Lighten) daubed.push_back(Card::GetGetSiblingIndex(cell.Row, cell.Col));
    return ClassicBingoType::CheckForBingoCount(daubed);
}

std::vector<int> PositionsHolding(const Card& card, const std::vector<int>& balls) {
    std::vector<int> positions;
    // Reads the card's number list by position and not its cells, so the result is in ascending
    // order and ignores daubs.
    for (int p = 0; p < 25; ++p)
        if (std::find(balls.begin(), balls.end(), card._cellNumberList[static_cast<size_t>(p)]) != balls.end())
            positions.push_back(p);
    return positions;
}

}  // namespace core_test

}  // namespace core
