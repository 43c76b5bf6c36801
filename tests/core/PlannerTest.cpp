// The win planner: room key, round totals, the split over the cards, the streak and its forced
// bingo, the restart of a room's statistics, and the pattern chooser.
#include <gtest/gtest.h>

#include <numeric>

#include "CoreTestSupport.h"
#include "core/rules/BingoController.h"
#include "core/rules/ClassicBingoType.h"
#include "engine/PlayerPrefs.h"
#include "framework/managers/MessageCenter.h"

namespace core {

using data::GameMode;

namespace core_test {
namespace {

using engine::PlayerPrefs;

// Runs BingoController and the classic pattern chooser against prepared random draws and stored
// room statistics, then checks both the plan and what was written back. The planner keeps its
// memory in PlayerPrefs under a room key (counted rounds, summed bingos and a streak), so a call
// depends on earlier calls for the same room. Several tests therefore load a room first and read
// the same keys afterwards. The later tests follow a planned amount onward: to its split over the
// cards, then to the patterns and banned cells that carry it out.
class PlannerTest : public CoreTest {
protected:
    static int Sum(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }
    // The suffixes must match the planner's own spelling letter for letter, or it would see a
    // fresh room. Both rounds and rate are running totals; the average is rate / rounds, so 20 and
    // 20.0 mean 1.0 bingo per counted card.
    static void SetRoom(const std::string& room, int rounds, float rate, int streak) {
        PlayerPrefs::SetInt(room + "LifeTotalRound", rounds);
        PlayerPrefs::SetFloat(room + "LifeTotalRate", rate);
        PlayerPrefs::SetInt(room + "NobingoCotninue", streak);
    }
};

TEST_F(PlannerTest, RoomKeyIsTheModeNameOfTheSum) {
    struct Case { int cards; GameMode mode; int stage; const char* key; };
    // The key is built from cards + mode + stage. Classic adds 0, since 6 cards at stage 30 give
    // 36, a sum without a mode name that is written as a number. Rooms with equal sums share one
    // key and so one set of statistics.
    const Case cases[] = {
        {4, GameMode::Classic, 3, "YosemiteParkbmkey"},
        {6, GameMode::Classic, 30, "36bmkey"},
        {2, GameMode::GoldenBridge, 14, "FindExportbmkey"},
        {1, GameMode::Classic, 21, "Maxbmkey"},
    };
    for (const auto& c : cases) EXPECT_EQ(BingoController::RoomKey(c.cards, c.mode, c.stage), c.key);
}

TEST_F(PlannerTest, FirstRoundInAFreshRoomPlansTheTarget) {
    // Every uniform draw 5: the 6-card target is 55 % and the rate draw lies between target and target.
    ScriptUniform(std::vector<uint32_t>(64, 5));
    const auto six = BingoController::SelectBingoAmount(6, GameMode::Classic, 0);
    EXPECT_EQ(six.size(), 6u);
    EXPECT_EQ(Sum(six), 4);  // 0.55 x 6 rounded up
    const std::string room = BingoController::RoomKey(6, GameMode::Classic, 0);
    // LifeTotalRound grows by the number of cards, not by one per call, and LifeTotalRate grows by
    // the bingos planned: one six-card call leaves 6 and 4.0.
    EXPECT_EQ(PlayerPrefs::GetInt(room + "LifeTotalRound"), 6);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(room + "LifeTotalRate"), 4.0f);
    EXPECT_EQ(PlayerPrefs::GetInt(room + "NobingoCotninue"), 0);

    const auto one = BingoController::SelectBingoAmount(1, GameMode::Classic, 0);
    EXPECT_EQ(one, std::vector<int>{1});  // a generous round: the streak becomes -1
    EXPECT_EQ(PlayerPrefs::GetInt(BingoController::RoomKey(1, GameMode::Classic, 0) + "NobingoCotninue"), -1);
}

TEST_F(PlannerTest, TwoCardsAboveTargetForceABingoOnTheThirdEmptyRound) {
    const std::string room = BingoController::RoomKey(2, GameMode::Classic, 0);
    SetRoom(room, 20, 20.0f, 0);  // average 1.0: at or above any target
    EXPECT_EQ(Sum(BingoController::SelectBingoAmount(2, GameMode::Classic, 0)), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(room + "NobingoCotninue"), 1);
    EXPECT_EQ(Sum(BingoController::SelectBingoAmount(2, GameMode::Classic, 0)), 0);
    // The streak stands at 2 here and the average has sunk to 20 / 24 = 0.83 through the two empty
    // rounds.
    const auto third = BingoController::SelectBingoAmount(2, GameMode::Classic, 0);
    EXPECT_EQ(third, (std::vector<int>{1, 0}));  // the forced bingo goes to the first card
    EXPECT_EQ(PlayerPrefs::GetInt(room + "NobingoCotninue"), 0);
    // Three calls with two cards add 6 to the 20 rounds, and the forced bingo adds 1 to the 20.0,
    // so forced bingos count towards the average like planned ones.
    EXPECT_EQ(PlayerPrefs::GetInt(room + "LifeTotalRound"), 26);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(room + "LifeTotalRate"), 21.0f);
}

// For each row, puts the room on the wanted side of its target, plans one round and compares the
// stored streak. emptyRound describes the room's average rather than the result: in the {1, 3} row
// the average asks for nothing, yet the streak forces a bingo.
TEST_F(PlannerTest, StreakFollowsTheAlgorithm) {
    struct Case { int cards; int streakBefore; bool emptyRound; int streakAfter; };
    // Rounds above target plan nothing; fresh rooms below target plan something.
    const Case cases[] = {
        {1, -1, true, 0},   // after a generous round an empty one brings the streak to 0, not 1
        {1, 2, true, 3},    // one card: the fourth empty round forces
        {1, 3, true, -1},   // the forced bingo is a generous round for one card
        {4, 2, false, 0},   // four cards: a round with a bingo ends the streak
        {2, 1, false, 1},   // two cards: it does not
    };
    for (const auto& c : cases) {
        // Several rows use the same card count and so the same room key; without the wipe, the
        // totals of one row would decide the plan of the next.
        PlayerPrefs::DeleteAll();
        const std::string room = BingoController::RoomKey(c.cards, GameMode::Classic, 0);
        if (c.emptyRound) {
            SetRoom(room, c.cards * 10, static_cast<float>(c.cards * 10), c.streakBefore);
        } else {
            // The round totals stay unset, so the room counts as fresh while still carrying a
            // streak.
            PlayerPrefs::SetInt(room + "NobingoCotninue", c.streakBefore);
        }
        const auto plan = BingoController::SelectBingoAmount(c.cards, GameMode::Classic, 0);
        if (!c.emptyRound) {
            // Proves that the round did contain a bingo; otherwise the streak check below could
            // pass for the wrong reason.
            ASSERT_GT(Sum(plan), 0);
        }
        EXPECT_EQ(PlayerPrefs::GetInt(room + "NobingoCotninue"), c.streakAfter) << c.cards << " cards from " << c.streakBefore;
    }
}

TEST_F(PlannerTest, RoomStatisticsRestartAfterAHundredRounds) {
    const std::string room = BingoController::RoomKey(1, GameMode::Classic, 0);
    // One counted round short of 100: the first call reaches exactly 100 and keeps the totals, the
    // second reaches 101, reports them and sets them back to 0.
    SetRoom(room, 99, 30.0f, 0);
    std::string statistics;
    const auto listener = framework::MessageCenter::DelMessageDelivery::Lambda([&](const framework::KeyValuesUpdate* kv) {
        // ValuesAs gives a null result when the message carries another type, so both pointers are
        // tested before the text is copied out.
        if (kv && kv->ValuesAs<std::string>()) statistics = *kv->ValuesAs<std::string>();
    });
    framework::MessageCenter::AddMsgListener(framework::MessageType::DebugRate, listener);
    BingoController::SelectBingoAmount(1, GameMode::Classic, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(room + "LifeTotalRound"), 100);
    BingoController::SelectBingoAmount(1, GameMode::Classic, 0);
    // The lambda refers to the local statistics string, so it has to be unregistered before this
    // function returns.
    framework::MessageCenter::RemoveMsgListener(framework::MessageType::DebugRate, listener);
    EXPECT_NE(statistics.find("Classic 卡牌数:1 局数:101\r\n"), std::string::npos) << statistics;
    EXPECT_EQ(PlayerPrefs::GetInt(room + "LifeTotalRound"), 0);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(room + "LifeTotalRate"), 0.0f);
}

// Plans 150 seeded rounds per card count. The loop does not clear the stored totals, so each plan
// builds on the rounds before it and the bounds are checked along a whole run, not just in a fresh
// room. Six cards must get at least one bingo in every round.
TEST_F(PlannerTest, TotalsStayWithinTheirBounds) {
    struct Case { int cards; int maxTotal; int minTotal; };
    const Case cases[] = {{1, 1, 0}, {2, 2, 0}, {4, 3, 0}, {6, 5, 1}};
    for (const auto& c : cases) {
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            Seed(seed);
            const auto plan = BingoController::SelectBingoAmount(c.cards, GameMode::Classic, 0);
            ASSERT_EQ(static_cast<int>(plan.size()), c.cards);
            EXPECT_LE(Sum(plan), c.maxTotal);
            EXPECT_GE(Sum(plan), c.minTotal);
            for (int v : plan) EXPECT_LT(v, 4);
        }
    }
}

TEST_F(PlannerTest, OtherModesPlanAtMostOneBingoPerCard) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        Seed(seed);
        for (int v : BingoController::SelectBingoAmount(6, GameMode::Vegas, 3)) EXPECT_TRUE(v == 0 || v == 1);
    }
}

// Feeds fixed percent draws to the split. In the first row 70 is discarded, 45 gives card 0 one
// bingo, 1 gives card 1 three, and 0 would give four but one is left, so card 2 gets one: {1, 3,
// 1}.
TEST_F(PlannerTest, SplitFollowsThePercentDraws) {
    struct Case { int total; int cards; std::vector<int32_t> percents; std::vector<int> counts; };
    const Case cases[] = {
        // 70 draws again, 45 gives one, 1 gives three, 0 gives four (cut to what is left).
        {5, 3, {70, 45, 1, 0}, {1, 3, 1}},
        // A share that would reach 4 on a card moves on to the next card.
        {4, 2, {0, 10, 10}, {2, 2}},
        {0, 2, {}, {0, 0}},
    };
    for (const auto& c : cases) {
        ScriptCrypto(c.percents);
        EXPECT_EQ(BingoController::GetRanomCoinsisit(c.total, c.cards), c.counts);
    }
}

TEST_F(PlannerTest, NoCardsPlansNothingAndKeepsGoing) {
    EXPECT_TRUE(BingoController::SelectBingoAmount(0, GameMode::Classic, 0).empty());
    // Six calls in a row exceed the longest wait for a forced bingo seen above, the fourth round
    // of a single card, and here there is no first card to put one on.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(BingoController::SelectBingoAmount(0, GameMode::Classic, 0).empty());
}

TEST_F(PlannerTest, ChooserWithoutBingosBansEveryPattern) {
    auto core = MakeClassic(1);
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        Seed(seed);
        std::vector<std::string> forbidden;
        EXPECT_TRUE(core->CaluateBingoTypeWithClassic(0, forbidden).empty());
        EXPECT_EQ(forbidden, ClassicBingoType::BingoClassicTypes());
        // With every pattern forbidden, the banned cells must break each of them. One cell per
        // pattern is the most needed, hence 13, and cells shared by patterns lower the number.
        const auto banned = core->CaluateForbiddenBingoPos({}, forbidden, 1);
        EXPECT_LE(banned.size(), 13u);
        // Cell 12 is the centre, which is lit from the start; banning it could not stop a pattern.
        EXPECT_EQ(std::count(banned.begin(), banned.end(), 12), 0);
        for (const auto& name : forbidden) {
            const auto cells = ClassicBingoType::GetClassicBingoCellIndex(name);
            EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [&](int p) {
                return std::find(banned.begin(), banned.end(), p) != banned.end();
            })) << name << " has no banned cell";
        }
    }
}

TEST_F(PlannerTest, ChosenPatternsWithTheLitCentreNeverCompleteMoreThanAsked) {
    auto core = MakeClassic(1);
    for (int k = 1; k <= 4; ++k) {
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            Seed(seed);
            std::vector<std::string> forbidden;
            std::vector<int> cells = core->CaluateBingoTypeWithClassic(k, forbidden);
            // At least one of the 13 patterns must stay allowed, or there would be nothing to plan
            // for k bingos.
            EXPECT_GE(13 - static_cast<int>(forbidden.size()), 1);
            // The chosen cells are counted together with the centre, because in play the centre is
            // lit without a ball and may finish a further pattern.
            cells.push_back(12);
            EXPECT_LE(ClassicBingoType::CheckForBingoCount(cells), k) << "k=" << k << " seed=" << seed;
        }
    }
}

}  // namespace
}  // namespace core_test

}  // namespace core
