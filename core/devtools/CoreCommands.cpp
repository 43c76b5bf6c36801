#include "core/devtools/CoreCommands.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>

#include "core/devtools/CardBingoTest.h"
#include "core/rules/GameCore.h"
#include "core/rules/RoundSettingsScope.h"
#include "core/devtools/RoundSimulator.h"
#include "data/CSVManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"

namespace core {

using data::GameMode;
using data::GameModeName;
using data::CSVManager;
using data::CF_StageConfig;

namespace {

struct RunArguments {
    int stage = 0;
    int cards = 0;
    int rounds = 0;
};

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// The bounds of each flag: card counts the game plays, and a number of rounds a run can hold.
struct FlagRange {
    const char* flag;
    int min;
    int max;
};
constexpr FlagRange kRanges[] = {{"--stage", 0, std::numeric_limits<int>::max()},
                                 {"--cards", 1, CoreCommands::kMaxCards},
                                 {"--rounds", 0, CoreCommands::kMaxRounds}};

// Reads "--stage S --cards C --rounds R" (all three required, each in its range).
std::optional<RunArguments> ParseRunArguments(const std::string& command, const std::vector<std::string>& args,
                                              std::ostream& err) {
    std::map<std::string, int> values;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag != "--stage" && flag != "--cards" && flag != "--rounds") {
            err << "quindle " << command << ": unknown option " << engine::Log::Escaped(flag) << "\n";
            return std::nullopt;
        }
        const FlagRange& range = *std::find_if(std::begin(kRanges), std::end(kRanges),
                                               [&](const FlagRange& r) { return flag == r.flag; });
        const int value = i + 1 < args.size() ? ParseInt(args[i + 1]).value_or(-1) : -1;
        if (value < range.min || value > range.max) {
            err << "quindle " << command << ": " << flag << " needs a whole number from " << range.min << " to "
                << range.max << "\n";
            return std::nullopt;
        }
        values[flag] = value;
        ++i;
    }
    for (const char* flag : {"--stage", "--cards", "--rounds"}) {
        if (!values.count(flag)) {
            err << "quindle " << command << ": " << flag << " is required\n";
            return std::nullopt;
        }
    }
    return RunArguments{values["--stage"], values["--cards"], values["--rounds"]};
}

// While a run was started with --seed, the cryptographic draws of the rounds (the split of the
// bingos, draws outside the plan, item places) come from a stream of that seed as well, so that
// the same seed repeats the same rounds; the uniform generator is seeded by the engine. Without
// a seed nothing changes. The operating system's generator is back when the guard ends.
class SeededCryptoForRun {
public:
    SeededCryptoForRun() {
        const engine::Engine* current = engine::Engine::TryCurrent();
        if (!current || !current->Options().seed) return;
        auto stream = std::make_shared<std::mt19937>(*current->Options().seed ^ 0x5bd1e995u);
        engine::CryptoRandom::SetSourceForTest([stream](uint8_t* out, size_t count) {
            for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>((*stream)() & 0xff);
        });
        active_ = true;
    }
    ~SeededCryptoForRun() {
        if (active_) engine::CryptoRandom::SetSourceForTest({});
    }
    SeededCryptoForRun(const SeededCryptoForRun&) = delete;
    SeededCryptoForRun& operator=(const SeededCryptoForRun&) = delete;

private:
    bool active_ = false;
};

// The exit status of a run: 0 when it played every round; 128 + the signal number when a
// signal stopped it, with a line saying how far it got.
int Stopped(const char* command, int signal, int done, int asked, std::ostream& err) {
    if (signal == 0) return 0;
    err << "quindle " << command << ": stopped by signal " << signal << " after " << done << " of " << asked
        << " rounds\n";
    return 128 + signal;
}

// Where a simulation keeps the planner's statistics. Without an explicit data folder they live
// in a memory-only store, so a simulation neither reads nor changes the player's own room
// statistics; with one they are loaded from it and written once, when the run ends, instead of
// after every value the planner writes.
class SimulationStore {
public:
    SimulationStore() {
        const engine::Engine* current = engine::Engine::TryCurrent();
        if (!current || current->Options().dataDir.empty()) engine::PlayerPrefs::OpenInMemory();
    }
    SimulationStore(const SimulationStore&) = delete;
    SimulationStore& operator=(const SimulationStore&) = delete;

private:
    engine::PlayerPrefs::DeferredSaves deferred_;
};

// The stage table's row of `id`, with the tables read first when they are not yet; nothing,
// with a line saying why, when there is no such stage.
const CF_StageConfig::DataEntry* FindStage(const char* command, int id, std::ostream& err) {
    CSVManager& tables = CSVManager::Instance();
    if (tables.CSVStageConfig.Count() == 0 && !tables.Init()) {
        err << "quindle " << command << ": the configuration tables cannot be read\n";
        return nullptr;
    }
    const CF_StageConfig::DataEntry* stage = tables.CSVStageConfig.GetEntryPtr(id);
    if (!stage) err << "quindle " << command << ": no stage " << id << " in the stage table\n";
    return stage;
}

}  // namespace

int CoreCommands::RunPlannerSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                                const StopSignal& stop) {
    const auto run = ParseRunArguments("planner-sim", args, err);
    if (!run) return 2;
    const CF_StageConfig::DataEntry* stage = FindStage("planner-sim", run->stage, err);
    if (!stage) return 1;
    const SimulationStore store;
    const SeededCryptoForRun seeded;
    int signal = 0;
    const auto result = CardBingoTest::RunSimulation(
        stage->id, stage->gametype, run->cards, run->rounds,
        [&](const std::string& text) { out << text << std::flush; },
        [&] { return (signal = stop ? stop() : 0) != 0; });
    if (!result.created) {
        err << "quindle planner-sim: no rules class for mode " << GameModeName(stage->gametype) << "\n";
        return 1;
    }
    out << "\n";
    nlohmann::ordered_json summary = {
        {"stage", stage->id},
        {"mode", GameModeName(stage->gametype)},
        {"cards", run->cards},
        {"rounds", result.roundsDone},
        {"totalBingos", result.totalBingos},
        {"plannedRate", std::stod(CardBingoTest::FloatText(result.plannedRate))},
        {"interrupted", signal != 0},
    };
    out << summary.dump() << std::endl;
    return Stopped("planner-sim", signal, result.roundsDone, run->rounds, err);
}

int CoreCommands::RunRoundSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                              const StopSignal& stop) {
    const auto run = ParseRunArguments("round-sim", args, err);
    if (!run) return 2;
    const CF_StageConfig::DataEntry* stage = FindStage("round-sim", run->stage, err);
    if (!stage) return 1;
    // The simulation applies the classic patterns; a special mode decides its wins on its cards
    // (pieces, counters, timed moves), which only a played round runs.
    if (stage->gametype != GameMode::Classic) {
        err << "quindle round-sim: stage " << stage->id << " plays " << GameModeName(stage->gametype)
            << "; round-sim plays classic stages only (planner-sim --stage " << stage->id
            << " gives its planned wins, --play " << stage->id << " --autoplay N plays it)\n";
        return 1;
    }
    const RoundSettingsScope roundSettings;  // this command's settings end with it
    GameCore::currentThemeId = stage->id;
    GameCore::currentThemeType = stage->gametype;
    GameCore::PlayCardNum = run->cards;
    GameCore::BetPerCard = stage->betRange.empty() ? 0 : stage->betRange.front();
    GameCore::CostBets = static_cast<int64_t>(GameCore::BetPerCard) * run->cards;

    const SimulationStore store;
    const SeededCryptoForRun seeded;
    int signal = 0;
    int i = 0;
    for (; i < run->rounds && (signal = stop ? stop() : 0) == 0; ++i) {
        const auto outcome = RoundSimulator::PlayRound(stage->gametype);
        if (!outcome) {
            err << "quindle round-sim: no rules class for mode " << GameModeName(stage->gametype) << "\n";
            return 1;
        }
        nlohmann::ordered_json line = {
            {"round", i},
            {"stage", stage->id},
            {"mode", GameModeName(stage->gametype)},
            {"cards", run->cards},
            {"betPerCard", GameCore::BetPerCard},
            {"plannedBingos", outcome->planned},
            {"bingos", outcome->bingos},
            {"ballsCalled", outcome->ballsCalled},
            {"chips", outcome->chips},
        };
        out << line.dump() << std::endl;  // each round as soon as it is played
    }
    return Stopped("round-sim", signal, i, run->rounds, err);
}

std::string CoreCommands::Help() {
    return "\nRound core commands (C: 1 to 6 cards; R: 0 to 1000000 rounds; --seed N repeats a run;\n"
           "Ctrl-C or SIGTERM stops a run after its current round):\n"
           "  planner-sim --stage S --cards C --rounds R   simulate the win planner on stage S (a stage\n"
           "                                               id of the stage table, any mode)\n"
           "  round-sim --stage S --cards C --rounds R     play R rounds of the classic stage S\n"
           "                                               logically, one JSON line per round\n"
           "  Both keep the planner's room statistics in memory; with --data-dir DIR they start from\n"
           "  DIR's preferences and are written there once, at the end of the run.\n";
}

}  // namespace core
