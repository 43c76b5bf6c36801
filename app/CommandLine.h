#pragma once
// The quindle command line: game flags, and developer subcommands (`quindle NAME ...`).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    // The longest run the flags accept: a day of game time.
    static constexpr int kMaxFrames = 5'184'000;
    static constexpr double kMaxSeconds = 86'400.0;

    bool headless = false;
    bool help = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::filesystem::path dataDir;
    std::filesystem::path resourceDir;
    std::filesystem::path screenshot;       // empty: none; else the last frame is saved as PNG
    std::optional<uint32_t> seed;
    std::string scene;                      // empty: the game's first scene
    bool developer = false;                 // developer keys and buttons work
    bool openAllLevels = false;             // every lobby stage counts as open (developer switch)
    std::string crashAt;                    // the crash point that ends the process (test switch)
    // Developer entry: straight into a round (--play STAGE --cards N [--stake B]).
    std::optional<int> playStage;
    int playCards = 1;
    std::optional<int> playStake;
    // Developer entry: the bet screen of a stage (--bet-screen STAGE); the bot's card count on a
    // bet screen (--autoplay-cards C).
    std::optional<int> betScreenStage;
    int autoplayCards = 4;
    // The autoplay bot: rounds to play and where its report goes (empty: standard output).
    std::optional<int> autoplayRounds;
    std::filesystem::path report;
    bool autoplayLeaveByLobby = false;      // the bot leaves each summary by its Lobby button
    // The bot measures the planning: no offers taken, no power-ups, chips for every round.
    bool autoplayPlain = false;
    // The stage the bot picks in the lobby (unset: each open stage in turn).
    std::optional<int> autoplayStage;
    std::string subcommand;                 // empty: play the game
    std::vector<std::string> subcommandArgs;

    // Parses argv; on a bad flag returns nothing and sets `error`.
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
    static std::string Usage();
};

}  // namespace app
