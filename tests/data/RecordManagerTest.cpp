// The record owner: start of a run, damaged saves, money, level progress, puzzles, power-ups
// and the settings kept in the preference store.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>
#include <set>
#include <sstream>

#include "data/CSVManager.h"
#include "data/IOHelper.h"
#include "data/RecordManager.h"
#include "data/RecordPrefs.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/ui/RegisterUiComponents.h"
#include "framework/panels/NoticeBar.h"
#include "framework/startup/AppStart.h"
#include "framework/managers/MessageCenter.h"
#include "tests/support/TestEngine.h"

namespace {
namespace fs = std::filesystem;
using namespace data;
using framework::MessageType;

// Tests the record manager against real files in a temporary data folder, without running the
// start-up sequence. SetUp sets a usable save key, loads the tables and starts a run; StartRun can
// be called again to play the next start of the game on the same files. The manager, tables,
// listeners and write fault are shared by the whole process, so TearDown puts each back before the
// engine goes.
class RecordManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterUiComponents();  // the notice bar of a failed save
        setenv("QUINDLE_SAVE_KEY", "abcdefghijklmnopqrstuvwxyz012345", 1);
        ASSERT_TRUE(CSVManager::Instance().Init());
        StartRun();
    }
    void TearDown() override {
        // Cleared first: a fault hook can refer to locals of the test body, which are gone by now,
        // so no later save may call it.
        engine::FileUtil::SetWriteFaultForTest({});
        RecordManager::ResetForTest();
        // The listeners added by Listen hold references to test locals too, so none may outlive
        // the test.
        framework::MessageCenter::RemoveAllMsgListener();
        CSVManager::Instance().Init();  // undo replaced level tables
        unsetenv("QUINDLE_SAVE_KEY");
        EngineTest::TearDown();
    }
    // A new run of the game on the same data folder.
    RecordManager& StartRun() {
        // Drops the record in memory, so what the new run knows comes from the save file and the
        // preference store. Changes made directly through Asset() are lost here unless something
        // saved them.
        RecordManager::ResetForTest();
        RecordManager::Instance().Init();
        RecordManager::Instance().ReadConfig();
        return RecordManager::Instance();
    }
    RecordManager& Record() { return RecordManager::Instance(); }
    // Looks the manager up on each call, so it gives the current record even after StartRun has
    // reset it.
    CashAsset& Asset() { return Record().m_kCashAsset; }
    fs::path SaveFile() const { return DataDir() / "Record" / "GameData.sav"; }
    // Counts the messages of a type and keeps the last payload's 64-bit value.
    void Listen(MessageType type, int& count, int64_t* last = nullptr) {
        // The listener keeps a reference to count and the raw pointer last, so both must live
        // until the end of the test. A message without a 64-bit Chips value is still counted but
        // leaves *last as it was.
        framework::MessageCenter::AddMsgListener(
            type, framework::MessageCenter::DelMessageDelivery::Lambda([&count, last](const framework::KeyValuesUpdate* kv) {
                ++count;
                if (last && kv && kv->Key == "Chips" && kv->ValuesAs<int64_t>()) *last = *kv->ValuesAs<int64_t>();
            }));
    }
};

TEST_F(RecordManagerTest, FirstRunStartsWithANewRecordWrittenWhenFocusIsLost) {
    EXPECT_EQ(Asset().Chips, 30);
    EXPECT_EQ(Asset().PlayerLevel, 1);
    // The total over all kinds; two of the 16 are EXP, as the inventory tests rely on.
    EXPECT_EQ(Record().GetPowerUpsAmount(), 16);
    EXPECT_EQ(Asset().GoldenEggCoin, 2000);
    EXPECT_EQ(Asset().GoldenEggChips, 25);
    EXPECT_FALSE(fs::exists(SaveFile())) << "a new record is written by the first save";

    // The focus event is raised directly, since no AppStart component exists in this fixture.
    framework::AppStart::OnGloobalFocus().Invoke(true);
    EXPECT_FALSE(fs::exists(SaveFile())) << "gaining focus writes nothing";
    framework::AppStart::OnGloobalFocus().Invoke(false);
    ASSERT_TRUE(fs::exists(SaveFile()));
    EXPECT_EQ(IOHelper::GetData(SaveFile()).record.ToJsonText(), Asset().ToJsonText());
}

TEST_F(RecordManagerTest, ChangesSurviveIntoTheNextRun) {
    // More than 32 bits can hold, so a balance cut to int anywhere on the way to the file and back
    // would show. None of the three calls is followed by an explicit save, because each one saves
    // by itself.
    Record().AddChips(5'000'000'000LL, false);
    Record().PutInPowerupsInInventory(ObjectType::Sun, 3, false);
    Record().AddPuzzleAmount(2, 0);
    const std::string saved = Asset().ToJsonText();
    StartRun();
    EXPECT_EQ(Asset().ToJsonText(), saved);
    EXPECT_EQ(Asset().Chips, 5'000'000'030LL);
}

TEST_F(RecordManagerTest, DamagedSaveIsMovedAsideAndANewRecordStarts) {
    // No save has been written yet, so the folder has to be made by hand.
    fs::create_directories(SaveFile().parent_path());
    std::ofstream(SaveFile()) << "this is no save file";
    engine::LogCapture log;
    StartRun();
    EXPECT_EQ(Asset().Chips, 30);
    EXPECT_TRUE(log.Contains("@@@ GetData error:" + SaveFile().string()));
    EXPECT_FALSE(fs::exists(SaveFile()));
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(SaveFile().parent_path())) {
        // The name ends in a number, with an optional second one. The content must stay byte for
        // byte, so that the player's data is not lost.
        EXPECT_TRUE(std::regex_match(entry.path().filename().string(), std::regex(R"(GameData\.sav\.damaged-\d+(-\d+)?)")));
        EXPECT_EQ(*engine::FileUtil::ReadAll(entry.path()), "this is no save file");
        ++aside;
    }
    // Exactly one file is left in the folder: the damaged one under its new name, with no new save
    // beside it yet.
    EXPECT_EQ(aside, 1);
}

TEST_F(RecordManagerTest, SaveThatCannotBeReadForWantOfAKeyIsLeftAlone) {
    // Writes a sound file with 100 chips under the good key, before the key is replaced by one too
    // short to use.
    Record().AddChips(70, false);
    setenv("QUINDLE_SAVE_KEY", "short", 1);
    const auto before = engine::FileUtil::ReadAll(SaveFile());
    StartRun();
    // The run starts from a new record, not from the 100 chips in the file. Saving that record
    // would destroy the real progress, so the AddChips below must leave the file alone.
    EXPECT_EQ(Asset().Chips, 30);
    Record().AddChips(1, false);
    EXPECT_EQ(engine::FileUtil::ReadAll(SaveFile()), before) << "the sound file is neither moved nor overwritten";
}

// A save that failed (a full disk) used to be logged only: the game played on, exited 0, and the
// next start had lost every round since.
TEST_F(RecordManagerTest, AFailedSaveIsShownAndRetriedUntilOneSucceeds) {
    Record().AddChips(10, false);
    int attempts = 0;
    // The hook stands in for the disk: the errno value it returns becomes the result of the write,
    // and attempts shows how often a save was tried.
    engine::FileUtil::SetWriteFaultForTest([&](const fs::path&) {
        ++attempts;
        return ENOSPC;
    });
    Record().AddChips(5, false);
    EXPECT_EQ(Record().SaveFailure(), "No space left on device");
    EXPECT_EQ(framework::NoticeBar::Shown(), "Your progress cannot be saved: No space left on device");
    // 30 + 10 from the save before the fault. The 5 chips added since are only in memory, where
    // the balance is 45.
    EXPECT_EQ(IOHelper::GetData(SaveFile()).record.Chips, 40) << "the file keeps the last save";

    Record().PutInPowerupsInInventory(ObjectType::Sun, 1, false);  // the next save point tries again
    // One attempt for the chips and one for the power-up: a failure neither stops later save
    // points from trying nor causes extra tries in between.
    EXPECT_EQ(attempts, 2);
    EXPECT_FALSE(Record().SaveFailure().empty());

    engine::FileUtil::SetWriteFaultForTest({});
    // Losing focus is a save point even though nothing has changed since the last failed try.
    framework::AppStart::OnGloobalFocus().Invoke(false);
    EXPECT_EQ(Record().SaveFailure(), "");
    EXPECT_EQ(framework::NoticeBar::Shown(), "") << "the notice goes with the first save that succeeds";
    const auto saved = IOHelper::GetData(SaveFile()).record;
    EXPECT_EQ(saved.Chips, 45) << "the save carries what the failed ones could not";
    EXPECT_EQ(saved.ToJsonText(), Asset().ToJsonText());
}

// The save folder replaced by something that is not a folder: every save fails with the reason.
TEST_F(RecordManagerTest, ASaveFolderThatCannotTakeTheFileIsReported) {
    Record().AddChips(1, false);
    // The first save made the folder. A plain file in its place makes the next write fail whatever
    // rights the user has.
    fs::remove_all(SaveFile().parent_path());
    std::ofstream(SaveFile().parent_path()) << "not a folder";
    Record().AddChips(1, false);
    EXPECT_EQ(framework::NoticeBar::Shown(), "Your progress cannot be saved: Not a directory");
}

TEST_F(RecordManagerTest, ChipsAreNeverMadeNegative) {
    int messages = 0;
    int64_t payload = 0;
    Listen(MessageType::MsgInfo_CashAsset_ChipsChange, messages, &payload);
    engine::LogCapture log;
    // One more than the 30 chips held. The change is refused as a whole, not cut down to 30.
    EXPECT_FALSE(Record().AddChips(-31, true));
    EXPECT_EQ(Asset().Chips, 30);
    EXPECT_TRUE(log.Contains("Chips can not reduce"));
    EXPECT_EQ(messages, 0);
    EXPECT_FALSE(fs::exists(SaveFile())) << "a refused change saves nothing";

    // Exactly the balance is allowed, so 0 is a valid result.
    EXPECT_TRUE(Record().AddChips(-30, true));
    EXPECT_EQ(Asset().Chips, 0);
    EXPECT_EQ(messages, 1);
    // The payload is the change and not the new balance.
    EXPECT_EQ(payload, -30);
    EXPECT_TRUE(Record().AddChips(5'000'000'000LL, true));
    EXPECT_EQ(payload, 5'000'000'000LL);
    EXPECT_EQ(IOHelper::GetData(SaveFile()).record.Chips, 5'000'000'000LL);

    // Removing the file first makes its return proof that this call saved.
    fs::remove(SaveFile());
    EXPECT_TRUE(Record().AddChips(5, false));
    EXPECT_EQ(messages, 2) << "no message without the flag";
    EXPECT_TRUE(fs::exists(SaveFile())) << "but the record is saved";

    // Balances near the 64-bit limit (a save can hold any value) never wrap round.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // One below the limit plus 5 would overflow, so the sum stops at the limit and the call still
    // succeeds.
    Asset().Chips = kMax - 1;
    EXPECT_TRUE(Record().AddChips(5, false));
    EXPECT_EQ(Asset().Chips, kMax);
    Asset().Chips = -5;
    // Adding the smallest 64-bit value to -5 would overflow downwards; the call must refuse before
    // it does the sum.
    EXPECT_FALSE(Record().AddChips(std::numeric_limits<int64_t>::min(), false));
    EXPECT_EQ(Asset().Chips, -5);
}

// Builds a table row from the two requirements that level progress uses; the other fields keep
// their defaults.
ClientServerCodes::PlayerLevelConfig Level(int rounds, int xp) {
    ClientServerCodes::PlayerLevelConfig row;
    row.condition_Round = rounds;
    row.condition_xp = xp;
    return row;
}

TEST_F(RecordManagerTest, AnOrderIsGrantedInOneSaveWithItsToken) {
    // Makes sure a file exists, so the comparison inside the grant has something to compare with.
    Record().WriteRecord();
    const auto before = engine::FileUtil::ReadAll(SaveFile());
    ASSERT_TRUE(before);
    // A bundle of two kinds asks for three saves; none reaches the file before the grant ends.
    const bool granted = Record().GrantOrder("DT-1", [&] {
        Record().AddChips(260, true);
        Record().PutInPowerupsInInventory(ObjectType::EXP, 5, false);
        // This is the power-up kind named Chips, counted in the inventory. It adds nothing to the
        // chip balance checked below.
        Record().PutInPowerupsInInventory(ObjectType::Chips, 5, false);
        EXPECT_EQ(engine::FileUtil::ReadAll(SaveFile()), before);
        return true;
    });
    EXPECT_TRUE(granted);
    // A callback that returns false leaves its token unrecorded, so the same order can still be
    // granted later.
    EXPECT_FALSE(Record().GrantOrder("DT-2", [&] { return false; }));
    // With an empty token the change is still applied and saved, but no token is stored; the list
    // checked below holds DT-1 alone.
    Record().GrantOrder("", [&] { return Record().AddChips(1, false); });  // a store without tokens

    StartRun();
    EXPECT_EQ(Asset().Chips, 30 + 260 + 1);
    // A new record holds 2 of this kind, and the order adds 5.
    EXPECT_EQ(Record().GetPowerupsSingleAmount(ObjectType::EXP), 7);
    EXPECT_EQ(Record().GetPowerupsSingleAmount(ObjectType::Chips), 7);
    EXPECT_TRUE(Record().HoldsGrantedOrder("DT-1"));
    EXPECT_FALSE(Record().HoldsGrantedOrder("DT-2"));
    EXPECT_EQ(Asset().grantedOrders, std::vector<std::string>{"DT-1"});
}

TEST_F(RecordManagerTest, LevelProgressAndLevelUp) {
    // Level 1 reads the row at index 2, that is level + 1, so it needs 5 rounds and 100 EXP. The
    // first two rows are fillers with other numbers that would expose a wrong index.
    CSVManager::playerLevelConfigs = {{Level(1, 10), Level(1, 10), Level(5, 100), Level(6, 150)}};
    Record().AddExp(199);
    // Rounds and EXP give half the progress each, and one can make up for the other: no rounds and
    // 199 of 100 EXP give 0 + 0.5 * 1.99 = 0.995.
    EXPECT_FLOAT_EQ(Record().GetLevelProgess(), 0.995f);
    EXPECT_FALSE(Record().CheckUpgrageProcess());
    Record().AddExp(1);
    EXPECT_TRUE(Record().CheckUpgrageProcess());
    EXPECT_EQ(Asset().PlayerLevel, 2);
    // A level-up sets the EXP back to 0; nothing is carried over.
    EXPECT_EQ(Asset().PlayerExp, 0);
    EXPECT_TRUE(fs::exists(SaveFile()));

    // Beyond the table every level uses the last row; a round count counts half.
    Asset().PlayerLevel = 40;
    // The last row asks for 6 rounds and 150 EXP, so 6 and 150 give 0.5 + 0.5 = 1, just enough.
    Asset().playBingoRoundTimesForEXP = 6;
    Asset().PlayerExp = 150;
    EXPECT_TRUE(Record().CheckUpgrageProcess());
    EXPECT_EQ(Asset().PlayerLevel, 41);
    EXPECT_EQ(Asset().playBingoRoundTimesForEXP, 0);
    // Worth about 33 times the needed progress, to show that the surplus does not buy further
    // levels.
    Asset().PlayerExp = 10'000;
    EXPECT_TRUE(Record().CheckUpgrageProcess());
    EXPECT_EQ(Asset().PlayerLevel, 42) << "one level per call at most";
}

TEST_F(RecordManagerTest, ZeroRequirementNeverGivesALevelUp) {
    CSVManager::playerLevelConfigs = {{Level(1, 10), Level(1, 10), Level(0, 0)}};
    EXPECT_EQ(Record().GetLevelProgess(), 0.0f);
    EXPECT_FALSE(Record().CheckUpgrageProcess());
    // Either term alone used to count: a row without an EXP requirement levelled up through the
    // rounds term, and a row without a rounds requirement gave half the progress.
    CSVManager::playerLevelConfigs = {{Level(1, 10), Level(1, 10), Level(0, 100)}};
    Record().AddExp(100);
    EXPECT_EQ(Record().GetLevelProgess(), 0.0f);
    CSVManager::playerLevelConfigs = {{Level(1, 10), Level(1, 10), Level(5, 0)}};
    // Twice the 5 rounds asked for: the rounds term alone would reach 0.5 * 2 = 1 and give a
    // level.
    Asset().playBingoRoundTimesForEXP = 10;
    EXPECT_EQ(Record().GetLevelProgess(), 0.0f);
    EXPECT_FALSE(Record().CheckUpgrageProcess());
    EXPECT_EQ(Asset().PlayerLevel, 1);
    // An empty table has no last row to fall back on, so the progress is 0 and no row is read.
    CSVManager::playerLevelConfigs = std::vector<ClientServerCodes::PlayerLevelConfig>{};
    EXPECT_EQ(Record().GetLevelProgess(), 0.0f);
}

// Values at the very top of the int range overflowed the level progress, AddExp, the level-up
// and AddDiamodPoints; they are held to playable bounds when read, and the sums saturate.
TEST_F(RecordManagerTest, ExtremeValuesFromASaveFileAreHeldToPlayableBounds) {
    fs::create_directories(SaveFile().parent_path());
    const std::string json =
        R"({"Chips":-5,"PlayerLevel":2147483647,"PlayerExp":2147483647,"playBingoRoundTimesForEXP":-2147483648,)"
        R"("powerupsInventoryDict":{"EXP":2147483647},"DiamodPoints":2147483647,)"
        R"("stagePuzzleData":{"3":{"stageId":3,"progessId":-7,"targetAmount":[-1,-9,2147483647],"allComplete":false}},)"
        R"("Today_DaubTiles":2147483647})";
    // Encrypted with the key from SetUp, so the file counts as sound and its values reach the
    // range checks instead of being moved aside as damaged.
    std::ofstream(SaveFile()) << IOHelper::RijndaelEncrypt(json, "abcdefghijklmnopqrstuvwxyz012345");
    engine::LogCapture log;
    StartRun();
    EXPECT_EQ(Asset().Chips, 0);
    EXPECT_EQ(Asset().PlayerLevel, CashAsset::kMaxCount);
    EXPECT_EQ(Asset().PlayerExp, CashAsset::kMaxCount);
    EXPECT_EQ(Asset().playBingoRoundTimesForEXP, 0);
    EXPECT_EQ(*Asset().FindPowerup(ObjectType::EXP), CashAsset::kMaxCount);
    EXPECT_EQ(Asset().DiamodPoints, CashAsset::kMaxCount);
    EXPECT_EQ(Asset().Today_DaubTiles, CashAsset::kMaxCount);
    const PuzzleItem& puzzle = Asset().stagePuzzleData.at(3);
    EXPECT_EQ(puzzle.progessId, 0);
    // -1 marks a missing piece and is kept. The -9 is raised to -1 and the largest int lowered to
    // kMaxCount.
    EXPECT_EQ(puzzle.targetAmount, (std::vector<int>{-1, -1, CashAsset::kMaxCount}));
    EXPECT_TRUE(log.Contains("GameData.sav: member PlayerLevel is out of range (2147483647)"));

    CSVManager::playerLevelConfigs = {{Level(1, 10), Level(1, 10), Level(5, 100)}};
    // The raw progress is far above 1 here, so this also shows that the result is capped at 1.
    EXPECT_FLOAT_EQ(Record().GetLevelProgess(), 1.0f);
    EXPECT_TRUE(Record().CheckUpgrageProcess());
    // kMaxCount bounds values when they are read from a file, not while playing, so a level-up may
    // pass it.
    EXPECT_EQ(Asset().PlayerLevel, CashAsset::kMaxCount + 1);
    Asset().PlayerLevel = std::numeric_limits<int>::max();
    Asset().PlayerExp = std::numeric_limits<int>::max();
    EXPECT_EQ(Record().GetLevelProgess(), 1.0f);
    EXPECT_TRUE(Record().CheckUpgrageProcess());
    EXPECT_EQ(Asset().PlayerLevel, std::numeric_limits<int>::max()) << "the level saturates";
    // Set again because the level-up just reset it to 0.
    Asset().PlayerExp = std::numeric_limits<int>::max();
    Record().AddExp(10);
    EXPECT_EQ(Asset().PlayerExp, std::numeric_limits<int>::max());
    Asset().DiamodPoints = std::numeric_limits<int>::max();
    EXPECT_TRUE(Record().AddDiamodPoints(10, false));
    EXPECT_EQ(Asset().DiamodPoints, std::numeric_limits<int>::max());
    Asset().DiamodPoints = 5;
    // Taking away more than is held is refused like it is for chips, and the sum must not overflow
    // on the way.
    EXPECT_FALSE(Record().AddDiamodPoints(std::numeric_limits<int>::min(), false));
    EXPECT_EQ(Asset().DiamodPoints, 5);
}

TEST_F(RecordManagerTest, PuzzleSteps) {
    const auto* stage = CSVManager::Instance().CSVStageConfig.GetEntryPtr(0);
    ASSERT_NE(stage, nullptr);
    // The piece lists below are written for six pieces, so a changed stage table stops the test
    // here with a clear cause.
    ASSERT_EQ(stage->puzzleSize1, 6);
    EXPECT_TRUE(Record().AddPuzzleAmount(0, 0).empty());
    EXPECT_EQ(Record().GetPuzzleOpenedAmount(), 0) << "0 pieces create no puzzle";

    // Asking for the data creates the puzzle at step 1 with its pieces missing. The reference lets
    // the test set pieces directly.
    PuzzleItem& puzzle = Record().GetPuzzleCardData(0);
    EXPECT_EQ(puzzle.progessId, 1);
    EXPECT_EQ(puzzle.targetAmount, std::vector<int>(6, -1));
    puzzle.targetAmount = {1, -1, 1, 1, -1, 1};
    // Ten pieces are asked for but two are missing, so just those two are opened and returned. The
    // draw is random, hence the sort before comparing.
    auto opened = Record().AddPuzzleAmount(10, 0);
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(opened, (std::vector<int>{1, 4}));
    EXPECT_EQ(Record().GetPuzzleCardData(0).targetAmount, std::vector<int>(6, 1));

    // Finishing step 1 returns the reward from the stage row and lays out step 2 with fresh,
    // missing pieces.
    EXPECT_EQ(Record().CompleteStepPuzzles(0), stage->puzzle1_reward);
    EXPECT_EQ(Record().GetPuzzleCardData(0).progessId, 2);
    EXPECT_EQ(Record().GetPuzzleCardData(0).targetAmount, std::vector<int>(static_cast<size_t>(stage->puzzleSize2), -1));
    // No piece of step 2 has been opened, yet the step completes. CompleteStepPuzzles does not
    // check the pieces, so its caller must do so first.
    EXPECT_EQ(Record().CompleteStepPuzzles(0), 1);
    EXPECT_EQ(Record().GetPuzzleCardData(0).targetAmount.size(), static_cast<size_t>(stage->puzzleSize3));
    // The first of these calls finishes step 3; the others show that further calls stay at step 3
    // and keep returning 1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Record().CompleteStepPuzzles(0), 1);
    EXPECT_EQ(Record().GetPuzzleCardData(0).progessId, 3);
    EXPECT_TRUE(Record().GetPuzzleCardData(0).allComplete);

    // A stage without a row gets no puzzle and nothing crashes.
    EXPECT_TRUE(Record().AddPuzzleAmount(3, 999).empty());
    EXPECT_TRUE(Record().GetPuzzleCardData(999).targetAmount.empty());
    // Still only stage 0: asking for stage 999 returned an empty puzzle without storing one.
    EXPECT_EQ(Record().GetPuzzleOpenedAmount(), 1);
}

TEST_F(RecordManagerTest, PuzzlePiecesAreDrawnFromTheMissingOnes) {
    engine::Random::SetSourceForTest([] { return 0u; });  // always the first missing piece
    EXPECT_EQ(Record().AddPuzzleAmount(3, 0), (std::vector<int>{0, 1, 2}));
    // Pieces 0 to 2 are open now, so the first missing one is 3. A draw over all pieces would give
    // 0 again.
    EXPECT_EQ(Record().AddPuzzleAmount(1, 0), (std::vector<int>{3}));
}

TEST_F(RecordManagerTest, PowerUpInventory) {
    int messages = 0;
    Listen(MessageType::MsgInfo_CashAsset_PowerUpsChange, messages);
    Record().ConsumeObjectType(ObjectType::EXP);
    Record().ConsumeObjectType(ObjectType::EXP);
    // A new record holds two, so the third call finds 0 and must not take the count to -1.
    Record().ConsumeObjectType(ObjectType::EXP);
    EXPECT_EQ(Record().GetPowerupsSingleAmount(ObjectType::EXP), 0);
    // EXP is left out of the list once its count is 0, but its entry stays in the inventory. That
    // is why it comes first again below, after four are added.
    EXPECT_EQ(Record().GetObjectAllType().front(), ObjectType::LightenOneCell);

    EXPECT_EQ(Record().GetPowerupsSingleAmount(ObjectType::Sun), 0);
    EXPECT_EQ(Asset().powerupsInventoryDict.back().first, ObjectType::Sun) << "asking adds the kind with 0";
    Record().ConsumeObjectType(ObjectType::Grass);
    EXPECT_EQ(Asset().FindPowerup(ObjectType::Grass), nullptr) << "consuming a missing kind does nothing";

    Record().PutInPowerupsInInventory(ObjectType::EXP, 4, true);
    Record().PutInPowerupsInInventory(ObjectType::Chips, 1, false);
    EXPECT_EQ(messages, 1);
    // 16 at the start less the two EXP used is 14, and the two additions make 19.
    EXPECT_EQ(Record().GetPowerUpsAmount(), 14 + 4 + 1);
    EXPECT_EQ(Record().GetObjectAllType().front(), ObjectType::EXP) << "the inventory keeps its first-added order";
}

TEST_F(RecordManagerTest, FirstRunSettingsAndTheirKeys) {
    EXPECT_TRUE(Record().OpenMusic());
    EXPECT_TRUE(Record().OpenSound());
    EXPECT_TRUE(Record().VoiceType());
    EXPECT_TRUE(Record().CardSizeMode());
    EXPECT_EQ(Record().HatchIntervalTime(), 5.0f);
    EXPECT_EQ(Record().Award_Chips_Amount(), 6);
    EXPECT_EQ(Record().CurSelectedSkinIndex(), 100);
    // Skin 100 is the selected one from the start and still reads as false here; SetSkinData
    // refuses it below as well.
    EXPECT_TRUE(Record().GetSkinData(101) == false && Record().GetSkinData(100) == false);
    EXPECT_EQ(Record().FreeBonusTime(), -1);
    // Kept as text in the preference store, so reading it needs a parse that can fail, as the end
    // of this test shows.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Option_FreeBonusTime"), "-1");
    const std::string id = Record().UserId();
    EXPECT_TRUE(std::regex_match(id, std::regex(R"(\d{6})")));
    EXPECT_EQ(Record().UserName(), "VIP" + id);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Option_UserName"), "VIP" + id);

    // An index that is not accepted leaves the selection as it was, without an error; 105 below is
    // accepted.
    Record().SetCurSelectedSkinIndex(124);
    EXPECT_EQ(Record().CurSelectedSkinIndex(), 100);
    Record().SetCurSelectedSkinIndex(105);
    EXPECT_TRUE(Record().SetSkinData(105, true));
    EXPECT_FALSE(Record().SetSkinData(100, true));
    Record().WriteConfig_SkinShop(true);
    Record().SetCustomaryBetIndex(7, 3);
    // The key is the number followed by a fixed suffix, so each number has its own entry. The card
    // index of 7 was never set and reads as 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("7betindexkey"), 3);
    EXPECT_EQ(Record().CustomaryCardIndex(7), 1);
    Record().SetOpenMusic(false);
    // Overwrites the stored text behind the manager's back. The next run cannot parse it and must
    // fall back to -1.
    engine::PlayerPrefs::SetString("Option_FreeBonusTime", "not a number");

    StartRun();
    EXPECT_EQ(Record().UserId(), id) << "a second run keeps the user id";
    EXPECT_EQ(Record().CurSelectedSkinIndex(), 105);
    EXPECT_TRUE(Record().GetSkinData(105));
    EXPECT_FALSE(Record().OpenMusic());
    EXPECT_EQ(Record().FreeBonusTime(), -1);
}

}  // namespace

TEST(RecordPrefs, EveryKeyHasOneEntry) {
    std::set<std::string_view> seen;
    // Two settings under one key would overwrite each other in the store. insert reports false in
    // second for a key already seen.
    for (std::string_view key : RecordPrefs::AllKeys) {
        EXPECT_FALSE(key.empty());
        EXPECT_TRUE(seen.insert(key).second) << key << " is named twice";
    }
}

TEST_F(RecordManagerTest, EachSettingReachesTheFileWhenItsEntrySays) {
    struct Case {
        const char* key;
        PrefFlush flush;
        std::function<void(RecordManager&)> write;
    };
    // The expected flush comes from the entry itself, so the test checks that each setter obeys
    // its entry, and changing an entry's flush needs no change here. Settings with a suffix use a
    // number in front, such as 4 for the card index.
    const Case cases[] = {
        {"Option_OpenMusic", RecordPrefs::OpenMusic.flush, [](RecordManager& r) { r.SetOpenMusic(false); }},
        {"Option_ForbiddenAds", RecordPrefs::ForbiddenAds.flush, [](RecordManager& r) { r.SetForbiddenAds(true); }},
        {"Option_HitCards", RecordPrefs::HitCards.flush, [](RecordManager& r) { r.SetHitCards(9); }},
        {"Option_OpenPoweroutsUIYet", RecordPrefs::OpenPoweroutsUIYet.flush,
         [](RecordManager& r) { r.SetOpenPoweroutsUIYet(true); }},
        {"Option_CustomaryStageIndex", RecordPrefs::CustomaryStageIndex.flush,
         [](RecordManager& r) { r.SetCenterStageItemIndex(3); }},
        {"4cardindexkey", RecordPrefs::CardIndexSuffix.flush, [](RecordManager& r) { r.SetCustomaryCardIndex(4, 2); }},
        {"guidekey", RecordPrefs::FreeKey.flush, [](RecordManager& r) { r.SetKeyValue("guidekey", 1); }},
    };
    const fs::path file = DataDir() / "prefs.json";
    // Reads the file rather than PlayerPrefs, which would also show values not yet written. The
    // quotes keep a key from matching inside a longer one.
    const auto onDisk = [&](const char* key) {
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str().find(std::string("\"") + key + "\"") != std::string::npos;
    };
    // Writes out what SetUp left pending, so the file is up to date before the first case.
    engine::PlayerPrefs::Save();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The key must not be on disk beforehand, so a setting that the first run already stores
        // cannot be used as a case.
        ASSERT_FALSE(onDisk(c.key));
        c.write(Record());
        EXPECT_EQ(onDisk(c.key), c.flush == PrefFlush::Now);
        // A setting that waits must still be written by the next save, so a deferred write is late
        // but not lost.
        engine::PlayerPrefs::Save();
        EXPECT_TRUE(onDisk(c.key));
    }
}
