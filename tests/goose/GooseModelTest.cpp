// The goose model: egg roll, creation, care actions and the day count, stages, freezing and
// rescue, bars and texts, the stored record and the day clock across daylight-saving changes,
// time zones and midnights.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "framework/managers/MessageCenter.h"
#include "goose/GooseDateText.h"
#include "goose/GooseReport.h"
#include "tests/goose/GooseTestSupport.h"

using namespace goose;
using data::ObjectType;
using engine::PlayerPrefs;
using framework::DateTime;

namespace goose_test {
namespace {

// These tests drive a real GooseryManager through a clock and random draws that the test controls.
// A test that sets no time runs on 10 March 2026. The goose lives as JSON text under the "goose"
// preference: tests read that text to see what was saved, or replace it and call Init() to put the
// manager into a chosen state.
class GooseModel : public GooseTest {
protected:
    // A goose stored as the given record text, then the manager started.
    GooseryManager* StartWith(const Goose& goose) {
        PlayerPrefs::SetString("goose", goose.ToJson());
        return StartManager();
    }
    // Completes `days` growth days, one goose-clock day after the other.
    void CompleteDays(int days) {
        // The clock moves first, so the day the test starts on is not completed. The roll must
        // come before the actions: it clears yesterday's full count of three, without which all
        // three would be refused. The clock is left on the last completed day, and no stage rise
        // is tried here.
        for (int d = 0; d < days; ++d) {
            SetNow(Now().AddDays(1));
            Manager()->CheckDayHatchCount();
            for (int i = 0; i < 3; ++i) Manager()->OnTodayHatchOrFeedSuccess();
        }
    }
    // Valid only while a goose exists, since the result is dereferenced unchecked. It asks the
    // manager on each call, so it also sees a record that Init() has loaded again.
    const Goose& Record() { return *Manager()->Goose_ReadOnly(); }
};

TEST_F(GooseModel, AFreshInstallFindsTheEggWhenTheDrawnCounterRunsOut) {
    QueueDraws({1, 7});  // counter 1 + 1 % 3 = 2, then the next roll 50 + 7 % 70 = 57
    auto* manager = StartManager();
    EXPECT_FALSE(manager->ShowPushStartEgg());
    EXPECT_EQ(GooseryManager::CellCounter(), 2);
    // The counter goes 2 to 1 and then 1 to 0 with nothing found. Only the call that meets a
    // counter already at 0 finds the egg and draws the next counter.
    EXPECT_EQ(manager->GetMay(), ObjectType::None);
    EXPECT_EQ(manager->GetMay(), ObjectType::None);
    EXPECT_EQ(manager->GetMay(), ObjectType::Egg);  // third correct daub
    EXPECT_EQ(GooseryManager::CellCounter(), 57);
    // Stored at once.
    EXPECT_EQ(PlayerPrefs::GetInt("cellcounterkey"), 57);

    // A negative counter finds nothing and stays.
    GooseryManager::SetCellCounter(-4);
    EXPECT_EQ(manager->GetMay(), ObjectType::None);
    EXPECT_EQ(GooseryManager::CellCounter(), -4);
}

TEST_F(GooseModel, WithAGooseTheCounterRunsOnlyWhileTheStageStockIsLowAndItsZeroFindsNothing) {
    auto* manager = StartManager();
    manager->OnGetEggCreat();
    // At 1 the counter is a single daub away from 0, so a call that counts when it should not
    // shows at once.
    GooseryManager::SetCellCounter(1);
    GooseryManager::SetSunAmount(3);
    EXPECT_EQ(manager->GetMay(), ObjectType::None);
    EXPECT_EQ(GooseryManager::CellCounter(), 1);  // untouched while Sun > 2
    GooseryManager::SetSunAmount(2);
    EXPECT_EQ(manager->GetMay(), ObjectType::None);
    EXPECT_EQ(GooseryManager::CellCounter(), 0);
    // The next call meets the 0 and rolls again: 50 + 0 % 70 = 50. The roll happens even though no
    // egg can be found.
    QueueDraws({0});
    EXPECT_EQ(manager->GetMay(), ObjectType::None);  // a goose exists: no second egg
    EXPECT_EQ(GooseryManager::CellCounter(), 50);
    // A gosling looks at the Grass stock instead.
    Goose gosling = *manager->Goose_ReadOnly();
    // The manager hands out its goose as read-only, so the test edits a copy, stores it and lets
    // Init() load it.
    gosling.gooseLifeType = GooseLifeType::Gosling;
    PlayerPrefs::SetString("goose", gosling.ToJson());
    manager->Init();
    // The stocks are set against each other: plenty of Grass and no Sun. A manager still looking
    // at Sun would count down from 50.
    GooseryManager::SetGrassAmount(5);
    GooseryManager::SetSunAmount(0);
    EXPECT_EQ(manager->GetMay(), ObjectType::None);
    EXPECT_EQ(GooseryManager::CellCounter(), 50);
}

TEST_F(GooseModel, ANewEggIsStoredWithTodaysDatesAndTheNeverSetGoldEggDate) {
    // The odd time of day shows that the stored dates are cut to midnight.
    SetNow(2026, 1, 15, 17, 45, 12);
    auto* manager = StartManager();
    EXPECT_EQ(manager->GetFodderType(), ObjectType::None);
    manager->OnGetEggCreat();
    EXPECT_TRUE(manager->ShowPushStartEgg());
    EXPECT_EQ(manager->GetFodderType(), ObjectType::Sun);
    // The last feeding is set to yesterday, so a new goose does not count as already fed today.
    // Real dates carry Berlin's winter offset, while the never-set gold egg date is written
    // without one.
    EXPECT_EQ(PlayerPrefs::GetString("goose"),
              R"({"gooseLifeType":0,"gooseLifeTypeWithUIProgess":0,"dayHatchCount":0,"lifecycleDayAmount":0,)"
              R"("lastEatDateTime":"2026-01-14T00:00:00+01:00","unfreezeDateTime":"2026-01-15T00:00:00+01:00",)"
              R"("lastLayEggDateTime":"0001-01-01T00:00:00","lastCheckDayHatchCount":"2026-01-15T00:00:00+01:00"})");

    // The next start reads it back unchanged.
    RestartEngine();
    UseTestClock();
    auto* again = StartManager();
    ASSERT_TRUE(again->Goose_ReadOnly());
    EXPECT_EQ(again->Goose_ReadOnly()->lastEatDateTime, Date(2026, 1, 14));
    EXPECT_EQ(again->Goose_ReadOnly()->lastLayEggDateTime, DateTime{});
    EXPECT_FALSE(again->ToDayHatchSuccess());
}

TEST_F(GooseModel, ThreeCareActionsCompleteADayAndAFourthIsRefusedUntilTheDayRolls) {
    auto* manager = StartManager();
    manager->OnGetEggCreat();
    manager->OnTodayHatchOrFeedSuccess();
    manager->OnTodayHatchOrFeedSuccess();
    EXPECT_FALSE(manager->ToDayHatchSuccess());
    EXPECT_FALSE(manager->IsDayFull());
    // The third action is what completes the day: only then does the day total rise and the last
    // feeding date move to today.
    manager->OnTodayHatchOrFeedSuccess();
    EXPECT_TRUE(manager->ToDayHatchSuccess());
    EXPECT_EQ(Record().lifecycleDayAmount, 1);
    EXPECT_EQ(Record().lastEatDateTime, Date(2026, 3, 10));

    // The text is kept so that the refused fourth action can be shown to have written nothing.
    const std::string stored = PlayerPrefs::GetString("goose");
    engine::LogCapture log;
    EXPECT_TRUE(manager->IsDayFull());
    manager->OnTodayHatchOrFeedSuccess();
    EXPECT_TRUE(log.Contains("Full over: 3"));
    EXPECT_EQ(PlayerPrefs::GetString("goose"), stored);
    EXPECT_FALSE(manager->CheckDayHatchCount());  // same day: no roll

    // One second past midnight is enough, because the roll compares calendar dates and does not
    // wait for 24 hours to pass.
    SetNow(2026, 3, 11, 0, 0, 1);
    EXPECT_TRUE(manager->CheckDayHatchCount());
    EXPECT_EQ(Record().dayHatchCount, 0);
    EXPECT_EQ(Record().lastCheckDayHatchCount, Date(2026, 3, 11));
    EXPECT_FALSE(manager->ToDayHatchSuccess());
}

TEST_F(GooseModel, StagesRiseAtTheirCumulativeGoalsAndTheGeeseLayOneGoldEggPerCompletedDay) {
    auto* manager = StartManager();
    manager->OnGetEggCreat();
    CompleteDays(2);
    EXPECT_FALSE(manager->CheckCanUpgrad());
    CompleteDays(1);
    EXPECT_EQ(manager->GetStageGoal(), 3);
    // Despite its name this call also performs the rise: the record is a Gosling right after it.
    EXPECT_TRUE(manager->CheckCanUpgrad());
    EXPECT_EQ(Record().gooseLifeType, GooseLifeType::Gosling);
    EXPECT_EQ(manager->GetFodderType(), ObjectType::Grass);
    // The day total is not reset by a rise. The gosling stage lasts five days, so it ends at 3 + 5
    // = 8; four more days make only 7.
    CompleteDays(4);
    EXPECT_FALSE(manager->CheckCanUpgrad());
    CompleteDays(1);
    EXPECT_TRUE(manager->CheckCanUpgrad());
    EXPECT_EQ(Record().gooseLifeType, GooseLifeType::Geese);
    // The eighth day was completed while still a gosling, so it laid no gold egg.
    EXPECT_EQ(GooseryManager::GoldEggAmount(), 0);
    GooseryManager::SetGrassAmount(4);
    EXPECT_EQ(GooseReport::ToJson().dump(), R"({"goose":"Geese","sun":0,"grass":4,"goldEggs":0})");

    // Completing a day as Geese lays the egg by itself; no LayEgg() call is needed for these two.
    CompleteDays(2);
    EXPECT_EQ(GooseryManager::GoldEggAmount(), 2);
    EXPECT_EQ(Record().lastLayEggDateTime, Manager()->Today());
    manager->OnTodayHatchOrFeedSuccess();  // refused: the day is complete
    manager->LayEgg();                     // and today's egg is laid
    EXPECT_EQ(GooseryManager::GoldEggAmount(), 2);
    CompleteDays(30);
    EXPECT_FALSE(manager->CheckCanUpgrad());  // the geese stage is final
    EXPECT_EQ(Record().gooseLifeType, GooseLifeType::Geese);
}

TEST_F(GooseModel, FreezingCountsDaysFromTheLastCompletedDayOrRescueByStage) {
    struct Case {
        GooseLifeType stage;
        int daysSinceEat;     // today minus lastEatDateTime
        int daysSinceRescue;  // today minus unfreezeDateTime
        // The two expected flags of the rescue state; no row sets both, and a row with neither is
        // a goose that is not frozen.
        bool video;
        bool cost;
    };
    // The smaller of the two gaps decides. From 2 days on the goose is frozen and a video frees
    // it; for Geese the rescue costs from 4 days on. A last feeding 3 days back with a rescue 2
    // days back counts as 2, so a video is asked for, while 12 and 0 counts as 0 and nothing is
    // frozen.
    const Case cases[] = {
        {GooseLifeType::Egg, 1, 0, false, false},       // new goose: created today, fed "yesterday"
        {GooseLifeType::Egg, 2, 1, false, false},       // the day after creation
        {GooseLifeType::Egg, 3, 2, true, false},        // second day after creation
        {GooseLifeType::Egg, 2, 9, true, false},        // last completed day two days back
        {GooseLifeType::Egg, 1, 9, false, false},
        {GooseLifeType::Gosling, 5, 5, true, false},
        {GooseLifeType::Gosling, 9, 0, false, false},   // rescued today
        {GooseLifeType::Geese, 2, 40, true, false},
        {GooseLifeType::Geese, 3, 40, true, false},
        {GooseLifeType::Geese, 4, 40, false, true},
        {GooseLifeType::Geese, 12, 40, false, true},
        {GooseLifeType::Geese, 12, 0, false, false},    // rescued today
        {GooseLifeType::Geese, 12, 4, false, true},     // the rescue is four days back
    };
    auto* manager = StartManager();
    for (const Case& c : cases) {
        Goose goose;
        goose.gooseLifeType = c.stage;
        const DateTime today = Date(2026, 3, 10);
        goose.lastEatDateTime = today.AddDays(-c.daysSinceEat);
        goose.unfreezeDateTime = today.AddDays(-c.daysSinceRescue);
        // With the last check set to today, Init() has no day to roll and the row's dates are
        // judged as given.
        goose.lastCheckDayHatchCount = today;
        PlayerPrefs::SetString("goose", goose.ToJson());
        manager->Init();
        const auto mode = manager->GetCurrentSaveMode();
        // The state is empty only without a goose, and the lines below dereference it, so an empty
        // one has to stop the test here.
        ASSERT_TRUE(mode);
        EXPECT_EQ(mode->isVideoAds, c.video) << static_cast<int>(c.stage) << " " << c.daysSinceEat << " " << c.daysSinceRescue;
        EXPECT_EQ(mode->isCost, c.cost) << static_cast<int>(c.stage) << " " << c.daysSinceEat << " " << c.daysSinceRescue;
        if (c.video || c.cost) {
            // The rescue moves unfreezeDateTime to today. That makes the smaller gap 0 and clears
            // both flags, while the last feeding date can stay old.
            manager->OnSaveSuccessBack();
            const auto after = manager->GetCurrentSaveMode();
            EXPECT_FALSE(after->isVideoAds || after->isCost);
            EXPECT_EQ(manager->Goose_ReadOnly()->unfreezeDateTime, today);
        }
    }
}

TEST_F(GooseModel, NoGooseMeansNoRescueStateNoDayRollAndNoGoldEgg) {
    auto* manager = StartManager();
    EXPECT_EQ(GooseReport::ToJson().dump(), R"({"goose":null,"sun":0,"grass":0,"goldEggs":0})");
    EXPECT_FALSE(manager->GetCurrentSaveMode());
    EXPECT_FALSE(manager->CheckDayHatchCount());
    EXPECT_FALSE(manager->ToDayHatchSuccess());
    // Without a goose both actions do nothing. In particular they must not store a record, since
    // any stored one would be taken for a goose at the next start.
    manager->LayEgg();
    manager->OnTodayHatchOrFeedSuccess();
    EXPECT_EQ(GooseryManager::GoldEggAmount(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("goose"));
}

TEST_F(GooseModel, BarsAndTextsFollowTheStageAndTodaysActions) {
    struct Case {
        GooseLifeType stage;
        int days;
        int count;
        float bar;
        const char* text;
        float bigBar;
    };
    // The bar is the days completed within the stage plus today's share, over the stage's length.
    // A gosling at day 5 with one action has (5 - 3 + 1/3) / 5. A full count of 3 adds no share,
    // because that day is already in the total: an egg at 2 days stays at 2/3. The big bar is
    // today's count over 3 alone. Geese have no further goal, so their bar is full and their text
    // empty.
    const Case cases[] = {
        {GooseLifeType::Egg, 0, 0, 0.0f, "0/3", 0.0f},
        {GooseLifeType::Egg, 1, 2, (1 + 2.0f / 3) / 3, "1/3", 2.0f / 3},
        {GooseLifeType::Egg, 2, 3, 2.0f / 3, "2/3", 1.0f},
        {GooseLifeType::Gosling, 3, 0, 0.0f, "0/5", 0.0f},
        {GooseLifeType::Gosling, 5, 1, (2 + 1.0f / 3) / 5, "2/5", 1.0f / 3},
        {GooseLifeType::Gosling, 7, 3, 4.0f / 5, "4/5", 1.0f},
        {GooseLifeType::Geese, 12, 2, 1.0f, "", 2.0f / 3},
    };
    auto* manager = StartManager();
    for (const Case& c : cases) {
        Goose goose;
        goose.gooseLifeType = c.stage;
        goose.lifecycleDayAmount = c.days;
        goose.dayHatchCount = c.count;
        // A last check dated today keeps Init() from clearing the row's action count.
        goose.lastCheckDayHatchCount = Date(2026, 3, 10);
        PlayerPrefs::SetString("goose", goose.ToJson());
        manager->Init();
        EXPECT_NEAR(manager->GetBarFillProgess(), c.bar, 1e-5) << c.text;
        EXPECT_EQ(manager->GetLifecyleTextDays(), c.text);
        EXPECT_NEAR(manager->GetBigGooseHatchProgess(), c.bigBar, 1e-5) << c.text;
    }
}

TEST_F(GooseModel, TheCountdownIsTheRealTimeToTheNextGooseClockMidnight) {
    auto* manager = StartManager();
    manager->OnGetEggCreat();
    // The day has to be completed first, because the countdown runs to the midnight after the last
    // completed day, not simply to the next one.
    for (int i = 0; i < 3; ++i) manager->OnTodayHatchOrFeedSuccess();
    SetNow(2026, 3, 10, 21, 30, 0);
    EXPECT_FLOAT_EQ(manager->GetTodayLeftSecond(), 2.5f * 3600);
    // The developer offset moves the goose clock a whole day ahead: its day is over.
    manager->SetAdy(1);
    EXPECT_FALSE(manager->ToDayHatchSuccess());
}

TEST_F(GooseModel, AnUnreadableRecordIsKeptAsideAndTheGameGoesOnWithoutAGoose) {
    // One text for each way to fail: broken JSON, JSON that is not an object, a stage number out
    // of range, a stage given as text and a date that cannot be read.
    const char* bad[] = {"{not json", "[1,2]", R"({"gooseLifeType":7})", R"({"gooseLifeType":"Egg"})",
                         R"({"gooseLifeType":0,"lastEatDateTime":"yesterday"})"};
    for (const char* text : bad) {
        // Each case starts from empty preferences, so a copy set aside by the case before cannot
        // satisfy the checks.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("goose", text);
        engine::LogCapture log;
        auto* manager = StartManager();
        EXPECT_FALSE(manager->ShowPushStartEgg()) << text;
        EXPECT_TRUE(log.Contains("cannot be read")) << text;
        EXPECT_FALSE(PlayerPrefs::HasKey("goose")) << text;
        // The key ends in the test clock's Unix time, so the test can work it out. The copy must
        // equal the original text exactly.
        const std::string aside = "goose.damaged-" + std::to_string(Now().ToUnixTimestamp());
        EXPECT_EQ(PlayerPrefs::GetString(aside), text);
        EXPECT_TRUE(manager->GetCurrentSaveMode() == std::nullopt);
    }
}

// ---- dates ------------------------------------------------------------------------------

TEST(GooseDates, TextsKeepTheirFormAndReadBackWithOrWithoutZone) {
    // The written offset depends on the local zone, so the zone is fixed before any text is made.
    TimeZone zone("Europe/Berlin");
    EXPECT_EQ(GooseDateText::Write(DateTime{}), "0001-01-01T00:00:00");
    EXPECT_EQ(GooseDateText::Write(DateTime::FromParts(2026, 1, 5)), "2026-01-05T00:00:00+01:00");
    EXPECT_EQ(GooseDateText::Write(DateTime::FromParts(2026, 7, 5)), "2026-07-05T00:00:00+02:00");
    EXPECT_EQ(GooseDateText::Read("0001-01-01T00:00:00"), DateTime{});
    EXPECT_EQ(GooseDateText::Read("2026-07-05T00:00:00+02:00"), DateTime::FromParts(2026, 7, 5));
    // A text in another offset names an instant and is turned into local time: 22:00 UTC on the
    // 4th is midnight of the 5th in Berlin's summer time.
    EXPECT_EQ(GooseDateText::Read("2026-07-04T22:00:00Z"), DateTime::FromParts(2026, 7, 5));
    EXPECT_EQ(GooseDateText::Read("2026-07-05T00:00:00.5000000+02:00"),
              DateTime::FromParts(2026, 7, 5).AddSeconds(0.5));
    // Without a zone the text is taken as local time as it stands.
    EXPECT_EQ(GooseDateText::Read("2026-07-05T03:04:05"), DateTime::FromParts(2026, 7, 5, 3, 4, 5));
    // Each text breaks one rule: nothing at all, no time part, month 13, a one-digit offset hour,
    // a character after the end, a point without digits and year 0.
    for (const char* bad : {"", "2026-07-05", "2026-13-05T00:00:00", "2026-07-05T00:00:00+2:00",
                            "2026-07-05T00:00:00+02:00x", "2026-07-05T00:00:00.", "0000-01-01T00:00:00"})
        EXPECT_FALSE(GooseDateText::Read(bad)) << bad;
}

TEST_F(GooseModel, AcrossADaylightSavingChangeLocalMidnightsStayOneDayApart) {
    // Berlin moves its clocks from 02:00 to 03:00 on 29 March 2026 and back on 25 October.
    EXPECT_EQ(Date(2026, 3, 30).DaysSince(Date(2026, 3, 29)), 1.0);
    EXPECT_EQ(Date(2026, 10, 26).DaysSince(Date(2026, 10, 25)), 1.0);
    // Day counts go by the calendar and are 1 in both cases, but the real time between the
    // midnights is 23 hours in spring and 25 in autumn. The countdown needs this second measure.
    EXPECT_EQ(GooseDateText::RealSecondsBetween(Date(2026, 3, 29), Date(2026, 3, 30)), 23 * 3600.0);
    EXPECT_EQ(GooseDateText::RealSecondsBetween(Date(2026, 10, 25), Date(2026, 10, 26)), 25 * 3600.0);

    SetNow(2026, 3, 28, 20);
    auto* manager = StartManager();
    manager->OnGetEggCreat();
    for (int i = 0; i < 3; ++i) manager->OnTodayHatchOrFeedSuccess();
    SetNow(2026, 3, 29, 0, 30);
    // The midnight just passed is an ordinary one; the one ahead comes 22.5 real hours later.
    EXPECT_TRUE(manager->CheckDayHatchCount());
    // The last completed day is still the 28th, whose midnight passed half an hour ago, so the
    // countdown is negative.
    EXPECT_FLOAT_EQ(manager->GetTodayLeftSecond(), -0.5f * 3600);
    for (int i = 0; i < 3; ++i) manager->OnTodayHatchOrFeedSuccess();
    // Completing the 29th moves the target to the next midnight: 24 hours less the half hour gone
    // and the hour skipped.
    EXPECT_FLOAT_EQ(manager->GetTodayLeftSecond(), 22.5f * 3600);
    EXPECT_EQ(Record().lifecycleDayAmount, 2);
    SetNow(2026, 3, 30, 0, 0, 1);
    EXPECT_TRUE(manager->CheckDayHatchCount());
    EXPECT_FALSE(manager->GetCurrentSaveMode()->isVideoAds);
    // Each date carries the offset in force at its own midnight. The 29th began before the clocks
    // moved, so it keeps +01:00, and the 30th has +02:00.
    EXPECT_NE(PlayerPrefs::GetString("goose").find(R"("lastEatDateTime":"2026-03-29T00:00:00+01:00")"), std::string::npos);
    EXPECT_NE(PlayerPrefs::GetString("goose").find(R"("lastCheckDayHatchCount":"2026-03-30T00:00:00+02:00")"),
              std::string::npos);
}

TEST_F(GooseModel, ARecordWrittenInAnotherTimeZoneCountsInLocalCalendarDays) {
    SetNow(2026, 3, 10, 9);
    auto* manager = StartManager();
    manager->OnGetEggCreat();
    for (int i = 0; i < 3; ++i) manager->OnTodayHatchOrFeedSuccess();

    // Flying west: Berlin's midnight of the 10th is 18:00 of the 9th in New York.
    zone_.Switch("America/New_York");
    // The time is set again because 09:00 now has to mean the new zone's wall clock.
    SetNow(2026, 3, 10, 9);
    manager->Init();
    // The stored instant falls on the evening of the 9th in New York, and cutting it to a local
    // date gives the 9th. The completed day therefore moves back by one, and the 10th can be cared
    // for again.
    EXPECT_EQ(Record().lastEatDateTime, Date(2026, 3, 9));
    EXPECT_EQ(Record().lastCheckDayHatchCount, Date(2026, 3, 10));  // rolled: a new local day
    EXPECT_EQ(Record().dayHatchCount, 0);
    EXPECT_FALSE(manager->ToDayHatchSuccess());
    EXPECT_FALSE(manager->IsDayFull());

    // Flying east again: New York's midnight of the 10th is 06:00 of the 10th in Berlin.
    for (int i = 0; i < 3; ++i) manager->OnTodayHatchOrFeedSuccess();
    zone_.Switch("Europe/Berlin");
    SetNow(2026, 3, 11, 0, 0, 1);
    manager->Init();
    // The New York midnight falls in the early morning of the 10th in Berlin, so cutting it to a
    // local date keeps the 10th.
    EXPECT_EQ(Record().lastEatDateTime, Date(2026, 3, 10));
    EXPECT_EQ(Record().dayHatchCount, 0);  // the 11th is a new day
}

TEST_F(GooseModel, TheMidnightRollFiresAfterMidnightAndIsArmedForEveryFollowingOne) {
    SetNow(2026, 3, 10, 23, 59, 58);
    auto* manager = StartManager();
    manager->OnGetEggCreat();
    for (int i = 0; i < 3; ++i) manager->OnTodayHatchOrFeedSuccess();
    manager->Init();  // arms the roll again from 23:59:58
    EXPECT_EQ(manager->ArmedMidnightDelay(), 3.0f);  // 2 s rounded up, plus the margin
    int reloads = 0;
    framework::MessageCenter::AddMsgListener(framework::MessageType::ReloadGoosery,
                                             framework::MessageCenter::DelMessageDelivery::Lambda(
                                                 [&](const framework::KeyValuesUpdate*) { ++reloads; }));
    // Until now the goose clock stood still. It has to advance with the engine, or the roll would
    // fire and still find the old day.
    FollowEngineClock();
    // Midnight is half a second past, but the armed delay is 3 s, so nothing has rolled yet. The
    // next step reaches 3.5 s and passes it.
    Engine().StepSeconds(2.5);
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(Record().dayHatchCount, 3);
    Engine().StepSeconds(1.0);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(Record().dayHatchCount, 0);
    EXPECT_NEAR(manager->ArmedMidnightDelay(), 86400.0f, 2.0f);  // the next midnight
    // The listener refers to the local counter, so it is removed before that counter goes out of
    // scope.
    framework::MessageCenter::RemoveAllMsgListener();
}

}  // namespace
}  // namespace goose_test
