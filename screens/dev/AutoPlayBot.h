#pragma once
// Test tooling: a bot that plays rounds the way a player would, only by tapping visible nodes
// through the event system (the pointer is moved, pressed and released over three frames, and
// the tap goes wherever it lands). On a first run it accepts the terms over the loading screen
// and answers the tutorial's greeting (Yes when it follows the tour), then taps what each tour
// step highlights.
// It daubs called numbers a little after each call, turns card
// pages when a card with something to daub is out of view, taps the extra ball and the rocket
// when they are offered and tries to buy them (closing the offer when no purchase comes back),
// closes a found-item popup over the round, waits on the summary until it has paid and shown its
// buttons (closing a level-up or puzzle reward popup over it), and leaves it by Continue (or by
// Lobby when asked). On a bet screen it closes a tips panel over it, picks its card count, lowers
// the bet to the stage's lowest and taps Play (failing when Play is refused). For every round it
// writes one JSON line (round, stage, mode, cards, bet, balls called in order, bingos per card,
// chips and experience before and after, the chips and experience the summary credited, the
// planner's answer per card (bingos planned; in a special mode 1 for a card planned to win), then
// the members the layers above add through PlayScreenHooks::RoundReportExtras, such as the goose) to
// standard output or to a report file. It stops the game when the rounds are done, and fails (an
// error line, then the
// game stops) when nothing moves for stallSeconds.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace screens {

class BetPanel;
class GamePanel;

class AutoPlayBot : public engine::Component {
public:
    struct Options {
        int rounds = 1;
        std::filesystem::path report;  // empty: standard output
        double stallSeconds = 120.0;
        double humanDelay = 0.45;      // after a ball is called, before its cells are tapped
        double tapGap = 0.2;           // between two taps
        double purchaseWait = 3.0;     // before an offer that did not sell is closed
        int betScreenCards = 4;        // the card count it picks on a bet screen
        bool leaveByLobby = false;     // leave the summary by its Lobby button instead of Continue
        // Rounds start from the lobby: the bot taps the card of an open stage (stage, or each
        // open stage in turn).
        bool fromLobby = false;
        std::optional<int> stage;
        // On a first run the bot answers Yes to the tutorial's greeting and taps what each step
        // highlights (else it declines the tour and only answers the steps that still come).
        bool followTutorial = false;
        // Measuring the planning: the bot takes no extra ball or rocket, and before every round
        // the record holds no power-ups (so the power-up bar fires none) and chips for the stake.
        bool plain = false;
    };

    // Creates the persistent bot object; false (logged) when the report file cannot be written.
    static bool Install(const Options& options);
    static AutoPlayBot* Current() { return current_.Get(); }
    // The bot stalled or could not continue.
    static bool Failed() { return failed_; }
    // Every requested round was played and reported (true when no bot runs).
    static bool Finished();
    int RoundsReported() const { return reported_; }
    static void ResetForTest();

protected:
    void Update() override;

private:
    enum class TapPhase { None, Moved, Pressed };
    struct RoundFlags {
        bool extraBallTried = false;
        double extraBuyTapped = -1;
        double rocketBuyTapped = -1;
        int rocketEntries = 0;
        bool rocketOpened = false;
    };

    void Fail(const std::string& why);
    void Finish();
    bool AdvanceTap();
    void BeginTap(engine::GameObject* node);
    static bool Tappable(const engine::GameObject* node);
    void TrackRound(double now);
    void OnRoundStarted(GamePanel& panel);
    void ReportRound();
    // The record of a plain run before a round: no power-ups, chips enough for any stake.
    static void PrepareRecordForPlainRound();
    engine::GameObject* ChooseTarget(GamePanel* panel, double now);
    engine::GameObject* SummaryTarget(double now);
    engine::GameObject* BetScreenTarget(double now);
    bool RoundSummaryPaid() const;
    engine::GameObject* TermsTarget();
    engine::GameObject* GuideGreetingTarget() const;
    engine::GameObject* TutorialTarget();
    void MarkStake(const BetPanel& bet, double now);
    engine::GameObject* LobbyTarget(double now);
    engine::GameObject* OfferTarget(double now);
    engine::GameObject* DaubTarget(GamePanel& panel, double now);
    uint64_t ProgressSignature() const;
    void CheckStall(double now);

    Options options_;
    std::ofstream file_;
    TapPhase phase_ = TapPhase::None;
    engine::Vector2 tapPoint_;
    // A node is tapped only once it stands still (a popup growing in would move it away from the
    // press): the candidate of the last frame and where it was.
    engine::Ref<engine::GameObject> candidate_;
    engine::Vector2 candidateAt_;
    // What choosing the target notes once it is really tapped (an offer tried, a button pressed).
    std::function<void()> mark_;
    double lastTap_ = -1e9;
    double lastBallAt_ = 0;
    double pageTurned_ = -1e9;    // when the bot last turned the card pages
    size_t ballsSeen_ = 0;
    engine::Ref<GamePanel> round_;
    bool roundReported_ = false;
    double continueTapped_ = -1;
    double betPlayTapped_ = -1;
    RoundFlags flags_;
    bool termsAccepted_ = false;
    int lobbyTurn_ = 0;           // rounds started from the lobby so far
    double stageTapped_ = -1;     // when the last stage card was tapped
    int reported_ = 0;
    int taps_ = 0;
    uint64_t lastSignature_ = 0;
    double lastProgress_ = 0;
    bool done_ = false;

    static inline engine::Ref<AutoPlayBot> current_;
    static inline bool failed_ = false;
    static inline int requested_ = 0;
};

}  // namespace screens
