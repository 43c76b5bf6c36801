// The lobby's rewards: the free bonus (its clock, countdown, fill, cap and collect), the level-up
// popup and the puzzle step reward popup, run over the game's managers with a clock the test sets.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/CSVManager.h"
#include "data/IOHelper.h"
#include "data/RecordManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/managers/MessageCenter.h"
#include "framework/scheduling/DateTime.h"
#include "framework/startup/AppConst.h"
#include "lobby/rewards/AwardPuzzlesPanel.h"
#include "lobby/rewards/FreeBonus.h"
#include "lobby/rewards/LevelUpPowerupsConfig.h"
#include "lobby/devscenes/RewardsTestScene.h"
#include "lobby/rewards/UpgradePanel.h"
#include "tests/support/SuiteLayers.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::PlayerPrefs;
using engine::UiTestDriver;
using framework::DateTime;
using lobby::AwardPuzzlesPanel;
using lobby::FreeBonus;
using lobby::UpgradePanel;

const std::string kWidget = "/Canvas/FreeBonusHolder/FreeBonus";

// Runs the rewards on two clocks: now_ is the wall clock the bonus waits are measured by, and
// stepping the engine runs frames and timers without moving now_. A test that wants time to pass
// sets now_ and then steps the engine so the widget reads it. The due time lives in PlayerPrefs
// under "Free_Bonus", which tests write before a scene starts or read back after it.
class Rewards : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::RegisterSuiteLayers();
        // Captures the fixture rather than a time, so each later assignment to now_ shows at the
        // next reading of the clock.
        DateTime::Clock() = [this] { return now_; };
    }
    void TearDown() override {
        // The engine goes while the fixture and now_ are still alive, as the clock function reads
        // now_ through this.
        engine_.reset();
        EngineTest::TearDown();
    }
    // The rewards scene of that name, after its first frames.
    void StartScene(const std::string& scene) {
        // The scene name is captured by value, so the builder keeps its own copy however late it
        // runs.
        Engine().RegisterScene("rewards", [scene] { lobby::RewardsTestScene::Build(scene); });
        Engine().LoadScene("rewards");
        Engine().StepFrames(2);
    }
    static std::string TextAt(const std::string& path) {
        engine::GameObject* go = UiTestDriver::Find(path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // Takes a node that Find does not return as not shown. The tests rely on this for the collect
    // button during a wait and for closed popups.
    static bool Shown(const std::string& path) { return UiTestDriver::Find(path) != nullptr; }
    static FreeBonus* Widget() {
        engine::GameObject* go = UiTestDriver::Find(kWidget);
        return go ? go->GetComponent<FreeBonus>() : nullptr;
    }
    data::RecordManager& Record() { return data::RecordManager::Instance(); }
    void StoreDue(const DateTime& due) { PlayerPrefs::SetString("Free_Bonus", due.ToRoundTrip()); }
    // Dereferences the parse result without a check, so a readable time must already be under the
    // key.
    DateTime StoredDue() { return *DateTime::ParseRoundTrip(PlayerPrefs::GetString("Free_Bonus")); }

    // A fixed start makes the differences in seconds exact and independent of the day the tests
    // run.
    DateTime now_ = DateTime::FromParts(2026, 6, 1, 10, 0, 0);
};

TEST(FreeBonusCountdown, TextsAndFill) {
    // The pairs sit on both sides of the hour and minute carries: 3600 gives "01:00:00" and 3599
    // gives "00:59:59". 3661 is one hour, one minute and one second, so each field shows its own
    // 1.
    const std::pair<int, const char*> texts[] = {
        {10800, "03:00:00"}, {10799, "02:59:59"}, {3661, "01:01:01"}, {3600, "01:00:00"},
        {3599, "00:59:59"},  {60, "00:01:00"},    {9, "00:00:09"},    {0, "00:00:00"},
    };
    for (const auto& [seconds, text] : texts) EXPECT_EQ(FreeBonus::CountDownText(seconds), text) << seconds;
    // The fill is the part of the 10800 second wait that has passed: with 5400 left it is (10800 -
    // 5400) / 10800 = 0.5. An overdue bonus, here -5, stays at 1 instead of going above it.
    EXPECT_FLOAT_EQ(FreeBonus::FillOf(10800), 0.0f);
    EXPECT_FLOAT_EQ(FreeBonus::FillOf(5400), 0.5f);
    EXPECT_FLOAT_EQ(FreeBonus::FillOf(0), 1.0f);
    EXPECT_FLOAT_EQ(FreeBonus::FillOf(-5), 1.0f);
}

// NextDueTime both reads and repairs the stored time. A missing, unreadable or too distant value
// is replaced by one full interval from now, while a usable one is kept, even when it is already
// past.
TEST_F(Rewards, FreeBonusDueTimeFromTheStore) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // nothing: no key
        double expectSecondsLeft;
        bool rewritten;
    };
    const DateTime in1h = now_.AddSeconds(3600);
    const DateTime past = now_.AddSeconds(-60);
    const Case cases[] = {
        {"missing", std::nullopt, 10800, true},
        {"empty", std::string(), 10800, true},
        {"malformed", std::string("next tuesday"), 10800, true},
        {"due in an hour", in1h.ToRoundTrip(), 3600, false},
        {"already due", past.ToRoundTrip(), -60, false},
        // The clock was set back by days: the wait is one interval from now, not days.
        {"days ahead", now_.AddDays(5).ToRoundTrip(), 10800, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one key, so it is cleared first; otherwise the "missing" case could find
        // a time left by something earlier.
        PlayerPrefs::DeleteKey("Free_Bonus");
        if (c.stored) PlayerPrefs::SetString("Free_Bonus", *c.stored);
        const DateTime due = FreeBonus::NextDueTime();
        EXPECT_DOUBLE_EQ(due.SecondsSince(now_), c.expectSecondsLeft);
        // Holds for kept and replaced values alike: the returned time and the stored one must
        // agree, or the next start would count to another moment.
        EXPECT_EQ(StoredDue(), due);
        if (!c.rewritten) {
            // Compares the text itself, so a kept time must not even be written in another form.
            EXPECT_EQ(PlayerPrefs::GetString("Free_Bonus"), *c.stored);
        }
    }
    // The developer day offset moves the widget's now: a day later the bonus is long due.
    FreeBonus::SetAdy(1);
    // The stored time is 3600 s after now_, but the widget's now is 86400 s after it, which leaves
    // 3600 - 86400 = -82800 s.
    StoreDue(now_.AddSeconds(3600));
    EXPECT_DOUBLE_EQ(FreeBonus::NextDueTime().SecondsSince(FreeBonus::Now()), 3600 - 86400);
}

// With nothing stored, starting the widget itself must write the due time, one full interval
// ahead.
TEST_F(Rewards, FreeBonusStartsAFreshWaitAndFollowsTheClock) {
    StartScene("free-bonus");
    FreeBonus* widget = Widget();
    ASSERT_TRUE(widget);
    EXPECT_EQ(TextAt(kWidget + "/CountDown/displayTextInfo"), "03:00:00");
    EXPECT_FALSE(Shown(kWidget + "/Btn_Collect"));
    EXPECT_DOUBLE_EQ(StoredDue().SecondsSince(now_), 10800);

    // The countdown is read from the clock at each tick, however few frames ran.
    now_ = now_.AddSeconds(2 * 3600 + 59 * 60 + 30);
    // Just over a second of frames gives the countdown a tick. The text still reads exactly 30
    // seconds, because the steps do not move now_.
    Engine().StepSeconds(1.1);
    EXPECT_EQ(TextAt(kWidget + "/CountDown/displayTextInfo"), "00:00:30");
    auto* fill = UiTestDriver::Find(kWidget + "/ProgessDis/Fill")->GetComponent<engine::Image>();
    EXPECT_NEAR(fill->FillAmount(), (10800.0f - 30.0f) / 10800.0f, 1e-4);

    // 31 s more goes one second past the due time, so the next tick must switch from the countdown
    // to the collect state.
    now_ = now_.AddSeconds(31);
    Engine().StepSeconds(1.1);
    EXPECT_EQ(TextAt(kWidget + "/CountDown/displayTextInfo"), "Collect Now!");
    EXPECT_TRUE(Shown(kWidget + "/Btn_Collect"));
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
}

TEST_F(Rewards, FreeBonusTapBeforeItIsDueDoesNothing) {
    StartScene("free-bonus");
    const int64_t chips = Record().m_kCashAsset.Chips;
    // Calls the handler directly, since the button is not shown during the wait and a tap could
    // not reach it. The handler has to check the due time itself.
    Widget()->OnBtn_CollectClick();
    EXPECT_EQ(Record().m_kCashAsset.Chips, chips);
    EXPECT_DOUBLE_EQ(StoredDue().SecondsSince(now_), 10800);
}

TEST_F(Rewards, FreeBonusIsCreditedOnceWithTheTapAndKeptWhenTheLobbyGoes) {
    // Stored before the scene starts, so the widget finds the bonus due on its first reading.
    StoreDue(now_.AddSeconds(-5));
    StartScene("free-bonus");
    ASSERT_TRUE(Shown(kWidget + "/Btn_Collect"));
    const int64_t before = Record().m_kCashAsset.Chips;
    int chipsMessages = 0;
    framework::MessageCenter::AddMsgListener(framework::MessageType::MsgInfo_CashAsset_ChipsChange,
                                             framework::MessageCenter::DelMessageDelivery::Lambda(
                                                 [&chipsMessages](const framework::KeyValuesUpdate*) { ++chipsMessages; }));

    ASSERT_TRUE(UiTestDriver::Tap(kWidget + "/Btn_Collect"));
    // Checked with no frame run since the tap: the chips are credited by the tap itself, not when
    // the icons land.
    EXPECT_EQ(Record().m_kCashAsset.Chips, before + 6);
    EXPECT_EQ(chipsMessages, 1);
    EXPECT_EQ(TextAt(kWidget + "/CountDown/displayTextInfo"), "Chips +6");
    EXPECT_FALSE(Shown(kWidget + "/Btn_Collect"));
    // The new wait also starts with the tap, not at the end of the animation.
    EXPECT_NEAR(StoredDue().SecondsSince(now_), 10800, 1.0);
    Widget()->OnBtn_CollectClick();  // a second tap during the opening
    EXPECT_EQ(Record().m_kCashAsset.Chips, before + 6);

    // The icons fly and go; the count then runs again.
    Engine().StepSeconds(0.5);
    // The holder keeps one child as a template, so a count above 1 means copies of it are in
    // flight.
    EXPECT_GT(UiTestDriver::Find(kWidget + "/JumpFrom")->ChildCount(), 1u);
    Engine().StepSeconds(3.0);
    EXPECT_EQ(UiTestDriver::Find(kWidget + "/JumpFrom")->ChildCount(), 1u);  // only the template
    EXPECT_EQ(Record().m_kCashAsset.Chips, before + 6);
    EXPECT_EQ(TextAt(kWidget + "/CountDown/displayTextInfo"), "03:00:00");

    // Leaving right after a tap loses nothing: the record on disk already holds the chips.
    const auto onDisk = data::IOHelper::GetData(Record().RecordPath_CashAsset());
    ASSERT_EQ(onDisk.status, data::IOHelper::ReadStatus::Ok);
    EXPECT_EQ(onDisk.record.Chips, before + 6);
}

// The amount paid is the smaller of the stored amount and a cap that starts at 6 and grows with
// the puzzles. In the third case the finished puzzle adds 2, the one at step 2 adds 1 and the one
// at step 1 adds nothing, so a stored 20 is cut to 9. The same first two puzzles leave a stored 7
// as it is.
TEST_F(Rewards, FreeBonusAmountIsCappedByThePuzzles) {
    StartScene("free-bonus");
    struct Case {
        const char* name;
        int stored;
        std::vector<std::pair<int, int>> puzzles;  // stage id, step (4 = complete)
        int amount;
    };
    const Case cases[] = {
        {"no puzzles", 6, {}, 6},
        {"stored above the cap", 9, {}, 6},
        {"complete and past its first step", 20, {{0, 4}, {1, 2}, {2, 1}}, 9},
        {"below the cap", 7, {{0, 4}, {1, 2}}, 7},
        // Only the ids 0 to n - 1 count; the missing one is created at its first step.
        {"ids not from 0", 20, {{5, 4}}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().m_kCashAsset.stagePuzzleData.clear();
        for (const auto& [stage, step] : c.puzzles) {
            data::PuzzleItem& puzzle = Record().GetPuzzleCardData(stage);
            // Step 4 is no progress value of its own: a finished puzzle keeps progessId 3 and sets
            // allComplete.
            puzzle.progessId = std::min(step, 3);
            puzzle.allComplete = step == 4;
        }
        Record().SetAward_Chips_Amount(c.stored);
        const int64_t before = Record().m_kCashAsset.Chips;
        EXPECT_EQ(FreeBonus::AddChipsBonus(), c.amount);
        EXPECT_EQ(Record().m_kCashAsset.Chips, before + c.amount);
        // The cut is written back as well: a stored 9 under a cap of 6 becomes 6, while a 7 under
        // a cap of 9 stays 7.
        EXPECT_EQ(Record().Award_Chips_Amount(), std::min(c.stored, c.amount));
    }
}

// The same key press is made twice, before and after the switch, so the switch is the one
// difference between them.
TEST_F(Rewards, FreeBonusDayKeyNeedsTheDeveloperSwitch) {
    StartScene("free-bonus");
    engine::Input::PressKey({engine::Key::Letter, 'f'});
    Engine().StepFrames(1);
    EXPECT_EQ(FreeBonus::ady(), 0);
    framework::AppConst::DeveloperTools() = true;
    engine::Input::PressKey({engine::Key::Letter, 'f'});
    Engine().StepFrames(1);
    EXPECT_EQ(FreeBonus::ady(), 1);
    // One day ahead is 86400 s, far past the 10800 s wait that began with the scene, so the next
    // tick shows the bonus as due.
    Engine().StepSeconds(1.1);
    EXPECT_EQ(TextAt(kWidget + "/CountDown/displayTextInfo"), "Collect Now!");
}

TEST_F(Rewards, LevelUpPaysTwiceTheNewLevelAndTwoOfOnePowerUp) {
    // Copies the basic list and appends the rare one, giving the full set of kinds a level-up may
    // pay.
    std::vector<data::ObjectType> kinds = lobby::LevelUpPowerupsConfig::currentBasic();
    kinds.insert(kinds.end(), lobby::LevelUpPowerupsConfig::currentRare().begin(),
                 lobby::LevelUpPowerupsConfig::currentRare().end());
    StartScene("free-bonus");
    const std::string panel = "/Canvas/UIRoot/UpgradePanel/Content";
    const std::pair<int, const char*> levels[] = {{2, "4"}, {12, "24"}, {1000, "2,000"}};
    for (const auto& [level, chipsText] : levels) {
        SCOPED_TRACE(level);
        data::CashAsset& cash = Record().m_kCashAsset;
        // Starts one level below the target with both counters at their maximum, so exactly one
        // level-up is due. Setting the level directly lets the table jump from 2 to 12 to 1000.
        cash.PlayerLevel = level - 1;
        cash.PlayerExp = data::CashAsset::kMaxCount;
        cash.playBingoRoundTimesForEXP = data::CashAsset::kMaxCount;
        const int64_t chips = cash.Chips;
        // A copy, while cash refers to the live record; the loop below compares the two.
        const data::CashAsset::Inventory inventory = cash.powerupsInventoryDict;
        // An empty action is accepted, and the popup can still be closed by its button.
        ASSERT_TRUE(UpgradePanel::TryOpenPanel({}));
        Engine().StepFrames(2);
        EXPECT_EQ(cash.PlayerLevel, level);
        // Levels get a thousands separator too, so 1000 needs its own expected text.
        EXPECT_EQ(TextAt(panel + "/level/text_newLv"), level == 1000 ? "1,000" : std::to_string(level));
        EXPECT_EQ(TextAt(panel + "/reward/text_chips"), chipsText);
        EXPECT_EQ(TextAt(panel + "/reward/PowerUps_Text1"), "2");
        // The chips are in the record while the popup is still open; closing it is not what pays
        // them. Level 12 adds 24.
        EXPECT_EQ(cash.Chips, chips + 2 * level);
        // Two more of exactly one of the six kinds, never of the others.
        int raised = 0;
        for (const auto& [kind, amount] : cash.powerupsInventoryDict) {
            // A kind that was not in the earlier inventory counts as 0, so a first gain of it is
            // measured as well. The capture copies kind because a lambda cannot capture a
            // structured binding by name before C++20.
            const auto old = std::find_if(inventory.begin(), inventory.end(), [kind = kind](const auto& e) { return e.first == kind; });
            const int gained = amount - (old == inventory.end() ? 0 : old->second);
            if (gained == 0) continue;
            EXPECT_EQ(gained, 2);
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end());
            ++raised;
        }
        EXPECT_EQ(raised, 1);
        ASSERT_TRUE(UiTestDriver::Tap(panel + "/ButtonClose"));
        // Gives the popup time to close, so the next level opens a new one rather than updating
        // this one.
        Engine().StepSeconds(0.7);
        EXPECT_FALSE(Shown("/Canvas/UIRoot/UpgradePanel"));
    }
}

// Without a level-up it is the popup that does not appear: TryOpenPanel returns false and runs the
// action at once, so a caller's next step still happens.
TEST_F(Rewards, LevelUpPopupRunsItsActionOnceWhenClosedAndNotAtAllWithoutALevelUp) {
    StartScene("free-bonus");
    int ran = 0;
    EXPECT_FALSE(UpgradePanel::TryOpenPanel([&ran] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(Shown("/Canvas/UIRoot/UpgradePanel"));

    Record().m_kCashAsset.PlayerExp = data::CashAsset::kMaxCount;
    Record().m_kCashAsset.playBingoRoundTimesForEXP = data::CashAsset::kMaxCount;
    // Set back to 0 because the call without a level-up has already run its action once.
    ran = 0;
    std::vector<framework::MessageType> messages;
    for (auto type : {framework::MessageType::MsgInfo_CashAsset_ChipsChange, framework::MessageType::MsgInfo_CashAsset_PowerUpsChange})
        framework::MessageCenter::AddMsgListener(type, framework::MessageCenter::DelMessageDelivery::Lambda(
            [&messages, type](const framework::KeyValuesUpdate*) { messages.push_back(type); }));
    EXPECT_TRUE(UpgradePanel::TryOpenPanel([&ran] { ++ran; }));
    Engine().StepFrames(2);
    EXPECT_EQ(ran, 0);
    // The listeners hear nothing while the popup is open, although the reward is already in the
    // record. The messages come with the close.
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(UiTestDriver::Tap("/Canvas/UIRoot/UpgradePanel/Content/ButtonClose"));
    // The result of this second tap is ignored, since the button may already be gone. What counts
    // is that the action does not run again.
    UiTestDriver::Tap("/Canvas/UIRoot/UpgradePanel/Content/ButtonClose");
    EXPECT_EQ(ran, 1);
    // Comparing the whole list fixes the order, chips before power-ups, and that each message is
    // sent once.
    EXPECT_EQ(messages, (std::vector<framework::MessageType>{framework::MessageType::MsgInfo_CashAsset_ChipsChange,
                                                             framework::MessageType::MsgInfo_CashAsset_PowerUpsChange}));
}

TEST_F(Rewards, ASecondLevelUpWhileThePopupIsOpenIsPaidAndShownToo) {
    StartScene("free-bonus");
    data::CashAsset& cash = Record().m_kCashAsset;
    // Used before each opening, so that both calls find a level-up due.
    const auto fill = [&cash] {
        cash.PlayerExp = data::CashAsset::kMaxCount;
        cash.playBingoRoundTimesForEXP = data::CashAsset::kMaxCount;
    };
    cash.PlayerLevel = 4;
    const int64_t chips = cash.Chips;
    int first = 0, second = 0;
    fill();
    ASSERT_TRUE(UpgradePanel::TryOpenPanel([&first] { ++first; }));
    Engine().StepFrames(2);
    fill();
    ASSERT_TRUE(UpgradePanel::TryOpenPanel([&second] { ++second; }));
    Engine().StepFrames(1);
    EXPECT_EQ(cash.PlayerLevel, 6);
    // Going from level 4 to 5 pays 2 * 5 = 10, and from 5 to 6 pays 2 * 6 = 12. Both are paid
    // although the popup was not closed in between.
    EXPECT_EQ(cash.Chips, chips + 10 + 12);
    EXPECT_EQ(TextAt("/Canvas/UIRoot/UpgradePanel/Content/level/text_newLv"), "6");
    ASSERT_TRUE(UiTestDriver::Tap("/Canvas/UIRoot/UpgradePanel/Content/ButtonClose"));
    EXPECT_EQ(first, 0);  // replaced by the second opening's action
    EXPECT_EQ(second, 1);
}

// A draw of one may give any kind from either list. A draw of two has a fixed order, the rare kind
// first and the basic one second.
TEST(LevelUpPowerups, DrawsFromTheBasicAndRareLists) {
    const auto& basic = lobby::LevelUpPowerupsConfig::currentBasic();
    const auto& rare = lobby::LevelUpPowerupsConfig::currentRare();
    std::set<data::ObjectType> seen;
    // Many draws are needed because the last check wants each kind seen at least once among the
    // single draws.
    for (int i = 0; i < 400; ++i) {
        const auto one = lobby::LevelUpPowerupsConfig::GetPowerups(1);
        ASSERT_EQ(one.size(), 1u);
        seen.insert(one.front());
        const auto two = lobby::LevelUpPowerupsConfig::GetPowerups(2);
        ASSERT_EQ(two.size(), 2u);
        EXPECT_NE(std::find(rare.begin(), rare.end(), two[0]), rare.end());
        EXPECT_NE(std::find(basic.begin(), basic.end(), two[1]), basic.end());
    }
    std::set<data::ObjectType> six(basic.begin(), basic.end());
    six.insert(rare.begin(), rare.end());
    // Equality works both ways: no kind may be missing from the draws, and none may come from
    // outside the two lists.
    EXPECT_EQ(seen, six);
}

TEST_F(Rewards, PuzzleStepRewardsShowWhatTheStepPaid) {
    StartScene("free-bonus");
    const std::string content = "/Canvas/UIRoot/AwardPuzzlesPanel/Content";
    // Taken from the stage table, so a changed reward there does not break the test. Stage 0 must
    // exist, as the entry is used without a check.
    const int firstStepReward = data::CSVManager::Instance().CSVStageConfig.GetEntryPtr(0)->puzzle1_reward;
    // A first reward of 1 would blur the difference between the chip step and the two steps that
    // raise the hourly bonus by 1.
    ASSERT_NE(firstStepReward, 1);
    // Makes sure the record has an entry for puzzle 0 before its steps are completed.
    Record().GetPuzzleCardData(0);
    const std::string expected[] = {"+" + std::to_string(firstStepReward), "Hourly Bonus + 1", "Hourly Bonus + 1"};
    for (const std::string& shown : expected) {
        SCOPED_TRACE(shown);
        // Each pass completes the next step of the same puzzle, so the order of the expected texts
        // matters, and the third pass finishes it.
        const int reward = Record().CompleteStepPuzzles(0);
        int collected = 0;
        ASSERT_TRUE(AwardPuzzlesPanel::OpenAwardPuzzlesPanel(reward, [&collected] { ++collected; }));
        Engine().StepFrames(2);
        const bool hourly = shown == "Hourly Bonus + 1";
        // Exactly one of the two labels may be visible, so the one left from the other kind of
        // reward must be hidden.
        EXPECT_EQ(Shown(content + "/reward/RewardDes"), hourly);
        EXPECT_EQ(Shown(content + "/reward/chipsAmount"), !hourly);
        EXPECT_EQ(TextAt(content + (hourly ? "/reward/RewardDes" : "/reward/chipsAmount")), shown);
        ASSERT_TRUE(UiTestDriver::Tap(content + "/CollectBtn"));
        // The action runs with the tap itself, before the closing time that is stepped below.
        EXPECT_EQ(collected, 1);
        Engine().StepSeconds(0.7);
        EXPECT_FALSE(Shown("/Canvas/UIRoot/AwardPuzzlesPanel"));
    }
    EXPECT_TRUE(Record().GetPuzzleCardData(0).allComplete);
}

}  // namespace
