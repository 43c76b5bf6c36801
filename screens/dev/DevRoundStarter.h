#pragma once
// Developer entry to a round while the lobby and the bet screen are not there: stakes the bet
// through the record exactly as the bet screen's Play does (the cost leaves the chips, the round
// settings are written) and pushes the play screen. It remembers the last choice so that the
// next round can start the same way, and what the record held before the stake.
#include <cstdint>
#include <optional>
#include <string>

namespace screens {

class DevRoundStarter {
public:
    struct Choice {
        int stage = 0;
        int cards = 1;
        std::optional<int> stake;  // bet per card; unset: the stage's lowest
        bool betScreen = false;    // open the bet screen instead of staking at once
    };
    struct StakedRound {
        int stage = 0;
        std::string mode;
        int cards = 0;
        int bet = 0;
        int64_t chipsBefore = 0;
        int expBefore = 0;
    };

    // Checks the choice against the tables; an empty text when it can be played.
    static std::string Check(const Choice& choice);
    // Stakes and opens the play screen; false (with one error line) when the choice cannot be
    // played or the chips do not cover the cost.
    static bool StartRound(const Choice& choice);
    // The lobby's part of a round: the stage and its mode; then the bet screen opens. False (with
    // one error line) when the stage cannot be played.
    static bool OpenBetScreen(const Choice& choice);
    // A round started or opened as the choice says (the bet screen or at once).
    static bool Start(const Choice& choice) { return choice.betScreen ? OpenBetScreen(choice) : StartRound(choice); }
    // The same choice again.
    static bool StartNextRound();
    // What a round staked on the bet screen took (noted by whoever pressed Play). The last
    // choice and round are held per engine.
    static void NoteStakedRound(const StakedRound& round);
    static const std::optional<StakedRound>& LastRound();

private:
    static void PushGameData(const Choice& choice, int betIndex, int bet);
    struct RunState;
    static RunState& Run();
};

}  // namespace screens
