// The quindle command line and the end of a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "tests/support/TestEngine.h"

namespace {
using app::CommandLine;

// Builds an argv as main would receive it, with the program name first. The pointers lead into the
// strings of args itself, so args is taken by value, must live until Parse returns, and must not
// grow once the first pointer is taken: the insert therefore comes before the loop.
std::optional<CommandLine> ParseArgs(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "quindle");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(CommandLineTest, ReadsEveryGameFlag) {
    std::string error;
    // The seed is above 2147483647, so it would not survive a signed 32-bit number, and the space
    // in the folder name shows that a value is taken whole.
    auto cl = ParseArgs({"--headless", "--frames", "30", "--seconds", "2.5", "--data-dir", "/tmp/q d",
                         "--seed", "4000000000"},
                        error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->frames, 30);
    EXPECT_EQ(cl->seconds, 2.5);
    EXPECT_EQ(cl->dataDir, "/tmp/q d");
    EXPECT_EQ(cl->seed, 4000000000u);
    EXPECT_FALSE(cl->help);
    // Asserted first because the next line reads through the optional.
    ASSERT_TRUE(ParseArgs({"--help"}, error));
    EXPECT_TRUE(ParseArgs({"--help"}, error)->help);
    EXPECT_NE(CommandLine::Usage().find("--data-dir"), std::string::npos);
}

TEST(CommandLineTest, RefusesBadFlagsWithAMessage) {
    // Each way a value can be bad has its case: missing, negative, not a number, followed by other
    // text ("5x"), not finite, too big for the type, or empty. 2147483647 frames fits an int and
    // is still refused, so the limit itself is tested and not only overflow.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},          {"--frames", "-1"},       {"--frames", "ten"},   {"--frames", "5x"},
        {"--seconds", "nan"},  {"--seconds", "inf"},     {"--seconds", "-2"},   {"--seed", "-1"},
        {"--seed", "99999999999"}, {"--data-dir", ""},   {"--bogus"},
        // Runs that would never end in practice: 1e308 seconds of game time were accepted.
        {"--seconds", "1e308"}, {"--seconds", "86400.5"}, {"--frames", "5184001"}, {"--frames", "2147483647"},
    };
    for (const auto& args : bad) {
        // A fresh string for each case, so that a message left by the one before cannot pass for
        // this one's.
        std::string error;
        EXPECT_FALSE(ParseArgs(args, error)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_FALSE(error.empty()) << args[0];
    }
    std::string error;
    // Both limits are inclusive: 86400 seconds is one day, and 5184000 frames is that day at 60
    // frames a second. Half a second or one frame more is refused above.
    EXPECT_TRUE(ParseArgs({"--seconds", "86400", "--frames", "5184000"}, error)) << error;
}

TEST(CommandLineTest, ReadsTheRoundEntryAndTheBotButLeavesASubcommandItsOwnFlags) {
    std::string error;
    auto cl = ParseArgs({"--headless", "--play", "3", "--cards", "6", "--stake", "20", "--autoplay", "2", "--report",
                         "/tmp/r.jsonl"},
                        error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->playStage, 3);
    EXPECT_EQ(cl->playCards, 6);
    EXPECT_EQ(cl->playStake, 20);
    EXPECT_EQ(cl->autoplayRounds, 2);
    EXPECT_EQ(cl->report, "/tmp/r.jsonl");
    EXPECT_NE(CommandLine::Usage().find("--autoplay ROUNDS"), std::string::npos);
    // The two plain runs each lack one thing: the first has no --data-dir, the second no --play.
    // The parse after this loop gives both and is accepted.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--play", "0", "--autoplay", "0"}, {"--play", "x"}, {"--cards", "-1"}, {"--report", ""},
             {"--autoplay-stage", "-1"}, {"--autoplay-stage", "two"},
             // A plain run rewrites the record: only of its own data folder, only for --play.
             {"--play", "0", "--autoplay", "1", "--autoplay-plain"},
             {"--autoplay", "1", "--autoplay-plain", "--data-dir", "/tmp/q"}}) {
        error.clear();
        EXPECT_FALSE(ParseArgs(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
    cl = ParseArgs({"--play", "23", "--autoplay", "1", "--autoplay-plain", "--data-dir", "/tmp/q"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->autoplayPlain);
    // Without a developer entry the bot starts from the lobby.
    cl = ParseArgs({"--autoplay", "3", "--autoplay-stage", "2", "--open-all-levels"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_FALSE(cl->playStage);
    EXPECT_EQ(cl->autoplayStage, 2);
    EXPECT_TRUE(cl->openAllLevels);
    // The word round-sim ends the game's own parsing: everything after it is handed over unread
    // and in order, without the word itself. --cards is also a game flag, so it would be easy to
    // take by mistake.
    cl = ParseArgs({"round-sim", "--cards", "6", "--rounds", "10"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->subcommandArgs, (std::vector<std::string>{"--cards", "6", "--rounds", "10"}));
    EXPECT_FALSE(cl->playStage);
}

TEST(CommandLineTest, ReadsTheBetScreenEntryAndTheBotsCardCount) {
    std::string error;
    auto cl = ParseArgs({"--headless", "--bet-screen", "2", "--autoplay", "3", "--autoplay-cards", "6"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->betScreenStage, 2);
    EXPECT_EQ(cl->autoplayCards, 6);
    EXPECT_EQ(cl->autoplayRounds, 3);
    EXPECT_FALSE(cl->playStage);
    cl = ParseArgs({"--bet-screen", "0"}, error);
    ASSERT_TRUE(cl) << error;
    // Without --autoplay-cards the bot's card count is 4.
    EXPECT_EQ(cl->autoplayCards, 4);
    // The bet screen and --play are two different entries, so giving both is an error. A bot card
    // count of 3 is refused, while 6 passes above.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--bet-screen", "0", "--play", "0"}, {"--bet-screen", "x"}, {"--bet-screen", "0", "--autoplay-cards", "3"}}) {
        error.clear();
        EXPECT_FALSE(ParseArgs(args, error)) << args.back();
        EXPECT_FALSE(error.empty()) << args.back();
    }
}

class GameLoopTest : public testing_support::EngineTest {};

TEST_F(GameLoopTest, RunsTheAskedFramesOrSecondsThenLosesFocusBeforeQuitting) {
    // Writes the callbacks down in the order they arrive, in a list the test owns. There is no
    // null check, so out has to be set before the engine can call the component.
    struct Watcher : engine::Component {
        std::vector<std::string>* out = nullptr;
        void OnApplicationFocus(bool focus) override { out->push_back(focus ? "focus" : "focus lost"); }
        void OnApplicationQuit() override { out->push_back("quit"); }
    };
    std::vector<std::string> events;
    engine::GameObject::Create("W")->AddComponent<Watcher>()->out = &events;

    CommandLine frames;
    frames.frames = 12;
    EXPECT_EQ(app::RunFrames(Engine(), frames), 12);
    CommandLine seconds;
    seconds.seconds = 1.0;
    app::RunFrames(Engine(), seconds);
    // The 12 frames already run count towards the second. A limit counted from the start of this
    // call would end about 12 steps late, outside the tolerance of one step.
    EXPECT_NEAR(Engine().RealtimeNow(), 1.0, Engine().Options().frameStep);

    // The flag is set before the run starts, and the result is 0 frames, not 1: it is looked at
    // before the first frame. The quit request below has to act just as early.
    volatile int stop = 1;
    EXPECT_EQ(app::RunFrames(Engine(), CommandLine{}, &stop), 0);
    engine::Engine::Current().RequestQuit();
    EXPECT_EQ(app::RunFrames(Engine(), CommandLine{}), 0);

    app::EndRun(Engine());
    // The exact list also shows that none of the runs above sent a focus or quit message, not even
    // after RequestQuit; both come from EndRun.
    EXPECT_EQ(events, (std::vector<std::string>{"focus lost", "quit"}));
}

}  // namespace
