/*
 * Turns the program's arguments into one CommandLine value, or into an error text and no value.
 * Parse walks the arguments once, left to right, with an index that its value lambda also moves,
 * and then checks the rules that tie several flags together. A leading word without a dash names a
 * subcommand; flags not recognised here are then collected for it instead of being refused. Usage
 * holds the help text by hand, so a new flag needs a branch in Parse and a line there.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {
namespace {
// Succeeds only when the whole text is one number, so "12x" and "" fail. The integer branch also
// fails on overflow and on a leading space or plus sign, and for an unsigned type on a minus sign.
// Callers check the range themselves.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        out = static_cast<T>(std::strtod(text.c_str(), &end));
        // strtod stops at the first character it cannot use, so the end must be the terminator. It
        // also reads "inf" and "nan" and turns "1e999" into infinity, which isfinite refuses.
        return !text.empty() && end && *end == '\0' && std::isfinite(out);
    } else {
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && ptr == text.data() + text.size();
    }
}
}  // namespace

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
    CommandLine cl;
    // The program's name in argv[0] is skipped, so argc must be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    size_t i = 0;
    // Only the first argument can be the subcommand. In "quindle --seed 7 round-sim" the word
    // comes too late and is refused as an unknown option.
    if (!args.empty() && !args[0].empty() && args[0][0] != '-') {
        cl.subcommand = args[0];
        cl.headless = true;
        i = 1;
    }
    // Takes the next argument as the flag's value and moves i onto it, so the loop's own ++i then
    // lands on the following flag. A text that starts with a dash counts as a value too: "--scene
    // --help" asks for a scene called "--help".
    auto value = [&](const std::string& flag) -> std::optional<std::string> {
        if (i + 1 >= args.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        return args[++i];
    };
    for (; i < args.size(); ++i) {
        // The reference keeps naming the flag after value() has moved i, because args is not
        // changed during the loop.
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Parsing goes on, so a bad flag after --help still makes the whole parse fail.
            cl.help = true;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--frames") {
            auto v = value(a);
            int n = 0;
            if (!v || !ParseNumber(*v, n) || n < 0 || n > kMaxFrames) {
                // value() has already written a message when the argument is missing, and this one
                // must not replace it. The test relies on the caller passing in an empty error.
                if (error.empty()) error = "--frames needs a whole number from 0 to " + std::to_string(kMaxFrames);
                return std::nullopt;
            }
            cl.frames = n;
        } else if (a == "--seconds") {
            auto v = value(a);
            double s = 0;
            if (!v || !ParseNumber(*v, s) || s < 0 || s > kMaxSeconds) {
                if (error.empty()) error = "--seconds needs a number of seconds from 0 to " + std::to_string(int(kMaxSeconds));
                return std::nullopt;
            }
            cl.seconds = s;
        } else if (a == "--seed") {
            auto v = value(a);
            uint32_t s = 0;
            if (!v || !ParseNumber(*v, s)) { if (error.empty()) error = "--seed needs a whole number"; return std::nullopt; }
            cl.seed = s;
        } else if (cl.subcommand.empty() && (a == "--play" || a == "--cards" || a == "--stake" || a == "--autoplay" ||
                                             a == "--bet-screen" || a == "--autoplay-cards")) {
            // These flags are read here only when there is no subcommand; otherwise they are left
            // to it. "round-sim --cards 2 --seed 7" puts "--cards" and "2" in subcommandArgs but
            // sets cl.seed to 7 here.
            auto v = value(a);
            int n = 0;
            if (!v || !ParseNumber(*v, n) || n < 0) { if (error.empty()) error = a + " needs a whole number"; return std::nullopt; }
            // The outer condition admits six names, so the last else can only be --autoplay. A
            // seventh name needs its own line before it.
            if (a == "--play") cl.playStage = n;
            else if (a == "--cards") cl.playCards = n;
            else if (a == "--stake") cl.playStake = n;
            else if (a == "--bet-screen") cl.betScreenStage = n;
            else if (a == "--autoplay-cards") cl.autoplayCards = n;
            else cl.autoplayRounds = n;
        } else if (cl.subcommand.empty() && a == "--autoplay-lobby") {
            cl.autoplayLeaveByLobby = true;
        } else if (cl.subcommand.empty() && a == "--autoplay-plain") {
            cl.autoplayPlain = true;
        } else if (cl.subcommand.empty() && a == "--report") {
            auto v = value(a);
            if (!v || v->empty()) { if (error.empty()) error = "--report needs a file"; return std::nullopt; }
            cl.report = *v;
        } else if (a == "--data-dir") {
            auto v = value(a);
            if (!v || v->empty()) { if (error.empty()) error = "--data-dir needs a folder"; return std::nullopt; }
            cl.dataDir = *v;
        } else if (a == "--resources") {
            auto v = value(a);
            if (!v) return std::nullopt;
            cl.resourceDir = *v;
        } else if (a == "--screenshot") {
            auto v = value(a);
            if (!v) return std::nullopt;
            cl.screenshot = *v;
        } else if (a == "--scene") {
            auto v = value(a);
            if (!v || v->empty()) { if (error.empty()) error = "--scene needs a scene name"; return std::nullopt; }
            cl.scene = *v;
        } else if (a == "--developer") {
            cl.developer = true;
        } else if (a == "--crash-at") {
            auto v = value(a);
            if (!v || v->empty()) { if (error.empty()) error = "--crash-at needs the name of a crash point"; return std::nullopt; }
            cl.crashAt = *v;
        } else if (a == "--open-all-levels") {
            cl.openAllLevels = true;
        } else if (a == "--autoplay-stage") {
            auto v = value(a);
            int s = 0;
            if (!v || !ParseNumber(*v, s) || s < 0) {
                if (error.empty()) error = "--autoplay-stage needs a stage number";
                return std::nullopt;
            }
            cl.autoplayStage = s;
        } else if (!cl.subcommand.empty()) {
            cl.subcommandArgs.push_back(a);  // the subcommand reads its own flags
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // The checks from here on wait until the arguments are all read, so the order of the flags
    // does not matter. The optionals are tested for being set, so stage 0 counts as given.
    if (cl.playStage && cl.betScreenStage) {
        error = "--play and --bet-screen cannot be combined";
        return std::nullopt;
    }
    if (cl.autoplayCards != 1 && cl.autoplayCards != 2 && cl.autoplayCards != 4 && cl.autoplayCards != 6) {
        error = "--autoplay-cards must be 1, 2, 4 or 6";
        return std::nullopt;
    }
    // The loop refuses only negative numbers, so "--autoplay 0" gets this far.
    if (cl.autoplayRounds && *cl.autoplayRounds < 1) {
        error = "--autoplay needs at least 1 round";
        return std::nullopt;
    }
    if (cl.autoplayPlain && !cl.playStage && !cl.betScreenStage) {
        error = "--autoplay-plain plays rounds of --play or --bet-screen";
        return std::nullopt;
    }
    // --data-dir refuses an empty value, so an empty path means the flag was not given.
    if (cl.autoplayPlain && cl.dataDir.empty()) {
        error = "--autoplay-plain rewrites the record's chips and power-ups: give it a --data-dir";
        return std::nullopt;
    }
    return cl;
}

// The limits are typed into the text: 86400 seconds times 60 frames is 5184000, and both must
// follow kMaxSeconds and kMaxFrames if those change. The scene list promised under --scene comes
// from DeveloperSceneHelp.
std::string CommandLine::Usage() {
    return "Usage: quindle [options]\n"
           "       quindle COMMAND [command options]\n"
           "\n"
           "Options:\n"
           "  --headless          run without a window, audio device or real clock\n"
           "  --frames N          stop after N frames (at most 5184000, a day at 60 frames a second)\n"
           "  --seconds S         stop after S seconds of game time (at most 86400)\n"
           "  --data-dir DIR      keep the save file and preferences in DIR\n"
           "  --resources DIR     load resources from DIR\n"
           "  --seed N            seed the game's uniform random generator\n"
           "  --screenshot FILE   save the frame shown at the end of the run as a PNG\n"
           "  --scene NAME        start in a developer scene instead of the game (listed below)\n"
           "  --developer         turn the developer keys and buttons on\n"
           "  --open-all-levels   every stage of the lobby counts as open (developer switch)\n"
           "  --crash-at POINT    end the process at once, as a kill -9 would, when the game passes\n"
           "                      POINT (test switch; the points are listed in engine/CrashPoint.h)\n"
           "  --help              show this text\n"
           "\n"
           "Developer entries:\n"
           "  --play STAGE        start a round of the stage at once (the stake is taken as the\n"
           "                      bet screen would)\n"
           "  --cards N           cards for --play: 1, 2, 4 or 6 (default 1)\n"
           "  --stake B           bet per card for --play (default: the stage's lowest)\n"
           "  --autoplay ROUNDS   a bot plays ROUNDS rounds by tapping, then the game stops;\n"
           "                      without --play or --bet-screen it starts at the loading\n"
           "                      screen, as a player does (accepting the terms on a first run),\n"
           "                      and each round starts from the lobby;\n"
           "                      one JSON line per round (with --headless: as fast as the\n"
           "                      CPU allows)\n"
           "  --report FILE       write the autoplay report to FILE instead of standard output\n"
           "  --autoplay-stage S  the stage the bot picks in the lobby (default: each open stage\n"
           "                      in turn)\n"
           "  --bet-screen STAGE  open the stage's bet screen once the managers have started; with\n"
           "                      --autoplay every round starts there\n"
           "  --autoplay-cards C  the card count the bot picks on the bet screen (default 4)\n"
           "  --autoplay-lobby    the bot leaves each round summary by Lobby instead of Continue\n"
           "  --autoplay-plain    with --play or --bet-screen, the bot measures the planning: it\n"
           "                      takes no extra ball or rocket, and before every round the record\n"
           "                      (of --data-dir, which it needs) holds no power-ups and chips for\n"
           "                      the stake\n";
}

}  // namespace app
