// The developer measurements and the command-line tools built on them, and the column-based
// card generator.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CoreTestSupport.h"
#include "core/rules/BingoController.h"
#include "core/cards/CGameItem.h"
#include "core/devtools/CardBingoTest.h"
#include "core/planning/CardData.h"
#include "core/devtools/CoreCommands.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace core {

using data::GameMode;

namespace core_test {
namespace {

TEST(GetRoteTest, CutsTheQuotientToTwoDecimals) {
    struct Case { int a; int b; float rate; };
    // The quotient is cut, not rounded: 1 / 6 = 0.1667 gives 0.16 and 2 / 3 = 0.6667 gives 0.66. A
    // zero divisor is allowed and gives the two fixed results at the end of the table.
    const Case cases[] = {
        {1, 6, 0.16f}, {0, 6, 0.0f}, {3, 6, 0.5f}, {4, 18, 0.22f}, {2, 3, 0.66f},
        {0, 0, 0.0f},                                        // not a number
        {1, 0, static_cast<float>(INT_MIN) / 100.0f},        // infinity
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(CardBingoTest::GetRote(c.a, c.b, 2), c.rate) << c.a << "/" << c.b;
    EXPECT_EQ(CardBingoTest::FloatText(CardBingoTest::GetRote(1, 6, 2)), "0.16");
    EXPECT_EQ(CardBingoTest::GetRoomType("7"), "YosemitePark");
    // A number without a room name is returned as it is, while text that is not a number gives
    // "None".
    EXPECT_EQ(CardBingoTest::GetRoomType("40"), "40");
    EXPECT_EQ(CardBingoTest::GetRoomType("x"), "None");
}

class DeveloperToolsTest : public CoreTest {};

TEST_F(DeveloperToolsTest, SimulationPlansRealRoundsAndReportsThem) {
    const auto result = CardBingoTest::RunSimulation(0, 6, 3);
    ASSERT_TRUE(result.created);
    // rfind with start 0 can match only at the very beginning, so this checks the prefix.
    EXPECT_EQ(result.text.rfind("测试总局数:3 单局卡牌数量: 6 主题:Classic\r\n", 0), 0u);
    // Rounds are numbered from 0, so the last of three is number 2.
    EXPECT_NE(result.text.find("局数:2 Bingo分布: "), std::string::npos);
    // The total stake counts one per card and round: 6 x 3 = 18. It is also the divisor of the
    // rate.
    EXPECT_NE(result.text.find("总Bingo数量: " + std::to_string(result.totalBingos) + " 总下注18, 比率:"), std::string::npos);
    EXPECT_FLOAT_EQ(result.plannedRate, CardBingoTest::GetRote(result.totalBingos, 18, 2));
    const std::string room = BingoController::RoomKey(6, GameMode::Classic, 0);
    // The lifetime round count goes up per card, so three rounds of six cards add 18.
    // LifeTotalRate holds the sum of the bingos, not a quotient.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(room + "LifeTotalRound"), 18);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(room + "LifeTotalRate"), static_cast<float>(result.totalBingos));
}

TEST_F(DeveloperToolsTest, SimulationWithoutCardsStopsAtTheFirstRound) {
    const auto result = CardBingoTest::RunSimulation(0, 0, 4);
    ASSERT_TRUE(result.created);
    // The rules object is created, but a round without cards ends the run before its first line is
    // printed. The summary still appears, and its 0 / 0 rate comes out as 0.
    EXPECT_EQ(result.text.find("局数:0"), std::string::npos);
    EXPECT_NE(result.text.find("总Bingo数量: 0 总下注0, 比率:0 "), std::string::npos);
}

TEST_F(DeveloperToolsTest, CardBuildingRunBuildsEveryRound) {
    EXPECT_TRUE(CardBingoTest::RunCardBuildingCheck(0, 4, 5));
    // Four cards in five rounds make 20.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BingoController::RoomKey(4, GameMode::Classic, 0) + "LifeTotalRound"), 20);
    EXPECT_FALSE(CardBingoTest::RunCardBuildingCheck(9, 4, 1));
}

TEST_F(DeveloperToolsTest, PlannerSimPrintsTheTextAndOneJsonLine) {
    std::ostringstream out, err;
    ASSERT_EQ(CoreCommands::RunPlannerSim({"--stage", "0", "--cards", "4", "--rounds", "5"}, out, err), 0) << err.str();
    const std::string text = out.str();
    // The text ends in a newline, so the search starts one character before it and finds the
    // newline that precedes the last line. For "a\nb\n" it starts at index 2, finds index 1 and
    // cuts out "b\n".
    const auto lastLine = text.substr(text.rfind('\n', text.size() - 2) + 1);
    const auto summary = nlohmann::json::parse(lastLine);
    EXPECT_EQ(summary["stage"], 0);
    EXPECT_EQ(summary["mode"], "Classic");
    EXPECT_EQ(summary["cards"], 4);
    EXPECT_EQ(summary["rounds"], 5);
    const int total = summary["totalBingos"];
    // The rate goes through its printed text, because the float 0.16 widened to double is not the
    // double 0.16 that the JSON holds.
    EXPECT_DOUBLE_EQ(summary["plannedRate"].get<double>(), std::stod(CardBingoTest::FloatText(CardBingoTest::GetRote(total, 20, 2))));
    EXPECT_NE(text.find("-------测试回合结束-------"), std::string::npos);
}

TEST_F(DeveloperToolsTest, CommandsRefuseBadArgumentsAndUnknownModes) {
    // Code 2 stands for arguments that cannot be used, code 1 for a well-formed request that the
    // stage table or the rules cannot serve.
    struct Case { std::vector<std::string> args; int code; const char* message; };
    const Case cases[] = {
        {{"--stage", "0", "--cards", "4"}, 2, "--rounds is required"},
        {{"--stage", "x", "--cards", "4", "--rounds", "1"}, 2, "--stage needs a whole number"},
        {{"--stage", "0", "--cards", "-1", "--rounds", "1"}, 2, "--cards needs a whole number"},
        // Card counts the game does not play (2147483647 cards grew to 13 GB) and runs too long.
        {{"--stage", "0", "--cards", "0", "--rounds", "1"}, 2, "--cards needs a whole number from 1 to 6"},
        {{"--stage", "0", "--cards", "7", "--rounds", "1"}, 2, "--cards needs a whole number from 1 to 6"},
        {{"--stage", "0", "--cards", "2147483647", "--rounds", "1"}, 2, "--cards needs a whole number from 1 to 6"},
        {{"--stage", "0", "--cards", "4", "--rounds", "1000001"}, 2, "--rounds needs a whole number from 0 to 1000000"},
        {{"--stage", "0", "--cards", "4", "--rounds", "1", "--fast"}, 2, "unknown option --fast"},
        {{"--stage", "4", "--cards", "4", "--rounds", "1"}, 1, "no rules class for mode WestCowboy"},  // stage 4's mode
        {{"--stage", "999", "--cards", "4", "--rounds", "1"}, 1, "no stage 999 in the stage table"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        engine::LogCapture log;
        EXPECT_EQ(CoreCommands::RunPlannerSim(c.args, out, err), c.code);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        // Both commands have to refuse bad arguments with the same code and message. The cases
        // with code 1 are checked here for planner-sim only.
        if (c.code != 2) continue;
        std::ostringstream out2, err2;
        EXPECT_EQ(CoreCommands::RunRoundSim(c.args, out2, err2), 2);
        EXPECT_NE(err2.str().find(c.message), std::string::npos) << err2.str();
    }
}

// Both commands used to ignore SIGINT and SIGTERM, and planner-sim held all its text until the
// end: each round is printed as it is done, and a signal ends the run after the rounds done,
// with the summary of those.
TEST_F(DeveloperToolsTest, CommandsPrintEachRoundAndStopCleanlyOnASignal) {
    for (const bool planner : {true, false}) {
        SCOPED_TRACE(planner ? "planner-sim" : "round-sim");
        std::ostringstream out, err;
        int asked = 0;
        std::vector<size_t> printedBefore;
        // The command asks this before each round: 0 means go on, anything else is the number of
        // the signal. The answers are 0, 0, 0 and 15, and the size of the output at each question
        // shows what had been printed by then.
        const auto stop = [&] {
            printedBefore.push_back(out.str().size());
            return ++asked > 3 ? 15 : 0;  // SIGTERM before the fourth round
        };
        const std::vector<std::string> args = {"--stage", "0", "--cards", "2", "--rounds", "1000"};
        const int code = planner ? CoreCommands::RunPlannerSim(args, out, err, stop)
                                 : CoreCommands::RunRoundSim(args, out, err, stop);
        // The usual shell convention for a process ended by a signal, here 143.
        EXPECT_EQ(code, 128 + 15);
        EXPECT_NE(err.str().find("stopped by signal 15 after 3 of 1000 rounds"), std::string::npos) << err.str();
        // An ASSERT, since the next check indexes the list. Three rounds were played and the
        // fourth question stopped the run.
        ASSERT_EQ(printedBefore.size(), 4u);
        // Entry 1 is taken before the second round and entry 2 before the third, so the growth
        // between them is the second round's own output.
        EXPECT_LT(printedBefore[1], printedBefore[2]) << "a round is out before the next one starts";
        const std::string text = out.str();
        if (planner) {
            EXPECT_NE(text.find("局数:2 "), std::string::npos);
            EXPECT_EQ(text.find("局数:3 "), std::string::npos);
            // An interrupted run still ends in its JSON line, which counts the rounds done and not
            // the 1000 asked for.
            const auto summary = nlohmann::json::parse(text.substr(text.rfind('\n', text.size() - 2) + 1));
            EXPECT_EQ(summary["rounds"], 3);
            EXPECT_EQ(summary["interrupted"], true);
        } else {
            // round-sim prints one line per round and no summary.
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
        }
    }
}

TEST_F(DeveloperToolsTest, RoundSimPlaysRoundsOfAStageRow) {
    std::ostringstream out, err;
    const int code = CoreCommands::RunRoundSim({"--stage", "0", "--cards", "6", "--rounds", "3"}, out, err);
    ASSERT_EQ(code, 0) << err.str();
    std::istringstream lines(out.str());
    std::string line;
    int rounds = 0;
    while (std::getline(lines, line)) {
        const auto round = nlohmann::json::parse(line);
        EXPECT_EQ(round["round"], rounds);
        EXPECT_EQ(round["cards"], 6);
        EXPECT_EQ(round["ballsCalled"], 29);
        ASSERT_EQ(round["bingos"].size(), 6u);
        int chips = 0;
        for (size_t i = 0; i < 6; ++i) {
            // The plan is an upper limit: a card may end with fewer bingos than planned for it,
            // but not with more.
            EXPECT_LE(round["bingos"][i].get<int>(), round["plannedBingos"][i].get<int>());
            // The chips of a round are the bingos of all its cards times the bet per card, added
            // up here independently of the command.
            chips += round["bingos"][i].get<int>() * round["betPerCard"].get<int>();
        }
        EXPECT_EQ(round["chips"], chips);
        ++rounds;
    }
    // Without this count an empty output would pass, as the loop would check nothing.
    EXPECT_EQ(rounds, 3);

    std::ostringstream out2, err2;
    EXPECT_EQ(CoreCommands::RunRoundSim({"--stage", "999", "--cards", "1", "--rounds", "1"}, out2, err2), 1);
    EXPECT_NE(err2.str().find("no stage 999"), std::string::npos);
}

// --stage is a stage id of the stage table for both commands: planner-sim used to read it as a
// mode number (stage 3 planned WestCowboy, mode 3, instead of the classic stage 3), and
// round-sim played special stages with the classic patterns, reporting 0 bingos for every card
// beside the planned winners.
TEST_F(DeveloperToolsTest, BothCommandsReadAStageIdAndRoundSimRefusesASpecialStage) {
    std::ostringstream out, err;
    ASSERT_EQ(CoreCommands::RunPlannerSim({"--stage", "3", "--cards", "2", "--rounds", "2"}, out, err), 0) << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("主题:Classic"), std::string::npos) << text;
    const auto summary = nlohmann::json::parse(text.substr(text.rfind('\n', text.size() - 2) + 1));
    EXPECT_EQ(summary["stage"], 3);
    EXPECT_EQ(summary["mode"], "Classic");
    // The statistics are kept under the stage id as well as the mode, so they belong to stage 3;
    // two cards in two rounds make 4.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BingoController::RoomKey(2, GameMode::Classic, 3) + "LifeTotalRound"), 4);

    std::ostringstream out2, err2;
    ASSERT_EQ(CoreCommands::RunRoundSim({"--stage", "3", "--cards", "2", "--rounds", "1"}, out2, err2), 0) << err2.str();
    // One round prints one line, so the whole output parses as a single JSON object.
    EXPECT_EQ(nlohmann::json::parse(out2.str())["mode"], "Classic");

    for (const char* special : {"1", "10", "23"}) {
        std::ostringstream out3, err3;
        EXPECT_EQ(CoreCommands::RunRoundSim({"--stage", special, "--cards", "2", "--rounds", "3"}, out3, err3), 1);
        // The refusal comes before any round is played, so nothing reaches the normal output.
        EXPECT_EQ(out3.str(), "") << "stage " << special;
        EXPECT_NE(err3.str().find(std::string("stage ") + special + " plays "), std::string::npos) << err3.str();
        EXPECT_NE(err3.str().find("round-sim plays classic stages only"), std::string::npos) << err3.str();
    }
}

TEST_F(DeveloperToolsTest, SeededCommandsRepeatTheirRounds) {
    using Command = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&, const CoreCommands::StopSignal&);
    // A call through a function pointer has no default arguments, so the run below passes an empty
    // stop signal itself.
    for (const Command command : {&CoreCommands::RunRoundSim, &CoreCommands::RunPlannerSim}) {
        auto run = [&](uint32_t seed) {
            // The new engine takes the seed as a start option, so the repeat covers the path from
            // the option to the rounds.
            RestartEngineWithSeed(seed);
            engine::PlayerPrefs::DeleteAll();  // a fresh data folder every time
            std::ostringstream out, err;
            EXPECT_EQ(command({"--stage", "0", "--cards", "6", "--rounds", "4"}, out, err, {}), 0) << err.str();
            return out.str();
        };
        const std::string first = run(11);
        EXPECT_EQ(run(11), first);
        // Equal output for equal seeds would also come from a command that ignores the seed; a
        // different seed has to change it.
        EXPECT_NE(run(12), first);
    }
}

TEST_F(DeveloperToolsTest, SimulationsKeepTheirStatisticsInMemoryOrWriteThemOnceAtTheEnd) {
    const std::string roundsKey = BingoController::RoomKey(6, GameMode::Classic, 0) + "LifeTotalRound";
    const std::vector<std::string> fiveRounds = {"--stage", "0", "--cards", "6", "--rounds", "5"};
    int writes = 0;
    // Counts the file writes. The statistics read back from the file below show that the writes
    // still go through.
    engine::FileUtil::SetCrashHookForTest([&](const std::filesystem::path&) {
        ++writes;
        return true;
    });

    // With a data folder: the statistics start from its preferences and are written once.
    const auto prefsFile = DataDir() / "prefs.json";
    engine::PlayerPrefs::Open(prefsFile);
    std::ostringstream out, err;
    ASSERT_EQ(CoreCommands::RunRoundSim(fiveRounds, out, err), 0) << err.str();
    EXPECT_EQ(writes, 1);
    // Opening the file again replaces the values in memory, so the next check reads what was
    // really written.
    engine::PlayerPrefs::Open(prefsFile);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(roundsKey), 30);
    ASSERT_EQ(CoreCommands::RunPlannerSim(fiveRounds, out, err), 0) << err.str();
    EXPECT_EQ(writes, 2);
    engine::PlayerPrefs::Open(prefsFile);
    // Six cards in five rounds add 30, and planner-sim continues from the 30 that round-sim stored
    // under the same key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(roundsKey), 60);

    // Without one: a memory-only store that starts empty on every run and is never written.
    testing_support::TempDir home;
    // Points the default data location to a temporary folder before the engine restarts, so a
    // stray write would land where it can be found below and not among the user's files.
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    RestartEngineWithoutDataFolder();
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(CoreCommands::RunRoundSim(fiveRounds, out, err), 0) << err.str();
        // The second run gives 30 again and not 60, because its store starts empty.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(roundsKey), 30);
        EXPECT_TRUE(engine::PlayerPrefs::FilePath().empty());
    }
    unsetenv("XDG_DATA_HOME");
    // The hook holds a reference to the local counter, so it has to be removed before this test
    // returns.
    engine::FileUtil::SetCrashHookForTest({});
    EXPECT_EQ(writes, 2);
    // Folders may be created, but no file may be written.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Path()))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
}

class ColumnGeneratorTest : public CoreTest {};

TEST_F(ColumnGeneratorTest, CellsGoToTheirColumnAndShortColumnsAreCompletedLater) {
    ChannelCell cells;
    cells.Add(7);
    cells.Add(-3);
    // The column is the remainder by five: 7 belongs to column 2. The -3 fits no column and is
    // dropped, so it is missing from the total as well.
    EXPECT_EQ(cells.GetCellList(2), std::vector<int>{7});
    EXPECT_EQ(cells.GetAmount().GetAmount(2), 1);
    EXPECT_EQ(cells.GetTotalAmount(), std::vector<int>{7});

    auto core = MakeClassic(1);
    CardData card;
    card.AddFreeCell({0, 5, 10, 15, 20});  // the five cells of column 0, four balls for them
    ChannelBall balls;
    // Four numbers for five cells: the fill places them, logs the overflow once and leaves
    // position 20, the last cell added, without an entry.
    balls.Add(0, std::vector<int>{1, 2, 3, 4});
    engine::LogCapture log;
    card.FillFreeCell(balls);
    EXPECT_EQ(log.Count("fill cell overflow"), 1);
    EXPECT_EQ(card.CellBallDictionary.size(), 4u);
    EXPECT_EQ(card.CellBallDictionary.count(20), 0u);
    // Fills every position that is still empty, here 20 and the whole of the other four columns.
    card.CheckSelf();
    ASSERT_EQ(card.CellBallDictionary.size(), 25u);
    const int filled = card.CellBallDictionary[20];
    // Column 0 takes 1 to 15, and 1 to 4 are already on the card.
    EXPECT_GE(filled, 5);  // a column-0 number that is not on the card yet
    EXPECT_LE(filled, 15);
    // Each number has to come from the group of fifteen that belongs to its column; position 7,
    // for example, lies in column 2.
    for (int p = 0; p < 25; ++p) EXPECT_EQ(ChannelBall::GetColId(card.CellBallDictionary[p]), p % 5) << p;
}

TEST_F(ColumnGeneratorTest, CollectionItemCollectsEachSlotOnce) {
    CGameItem item;
    std::vector<int> numbers{12, 40};
    // Pads the caller's own list with zeros up to five slots, so two numbers gain three zeros.
    item.PutInNumner(numbers);
    EXPECT_EQ(numbers.size(), 5u);
    EXPECT_EQ(std::count(item.ballNumberList.begin(), item.ballNumberList.end(), 0), 3);
    // Returns the slot that was collected; a number whose slot is already taken gives -1.
    const int slot = item.canToInventory(40);
    EXPECT_GT(slot, 0);
    EXPECT_EQ(item.canToInventory(40), -1);
    // A zero also collects a slot, one of the three that were padded. Together with 40 that makes
    // two of five, so the item is not complete.
    EXPECT_GT(item.canToInventory(0), 0);
    EXPECT_FALSE(item.OverBingo());
    std::vector<int> tooMany{1, 2, 3, 4, 5, 6};
    // Six numbers do not fit into five slots, and the caller's list comes back with its size
    // unchanged.
    item.PutInNumner(tooMany);
    EXPECT_EQ(tooMany.size(), 6u);
}

}  // namespace
}  // namespace core_test

}  // namespace core
