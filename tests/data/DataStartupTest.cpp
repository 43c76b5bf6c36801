// The game data in the start-up sequence: a first run ends with a new record saved on focus
// loss; missing tables stop start-up before the later managers run.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/CSVManager.h"
#include "data/RegisterData.h"
#include "data/IOHelper.h"
#include "data/RecordManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/startup/AppStart.h"
#include "framework/startup/RegisterFramework.h"
#include "framework/panels/UT_Helper.h"
#include "tests/support/TestEngine.h"

namespace {
namespace fs = std::filesystem;
using framework::AppStart;

// Runs the real start-up sequence on a test engine and watches how far it gets. SetUp registers
// the framework and data steps and puts a flag-setting step at ObjectPool_Init, but nothing runs
// until RunFirstFrames adds the AppStart component. A test can therefore change the resource root
// between the two.
class DataStartupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        unsetenv("QUINDLE_SAVE_KEY");  // the shipped key setting
        framework::RegisterFramework();
        data::RegisterData();
        AppStart::SetInitStep(framework::StartStep::ObjectPool_Init, [this] { laterStepRan_ = true; });
    }
    void RunFirstFrames() {
        engine::GameObject::Create("AppStart")->AddComponent<AppStart>();
        // Two frames are enough for the sequence to finish or stop; the tests look at the result
        // straight afterwards.
        Engine().StepFrames(2);
    }
    bool laterStepRan_ = false;
};

TEST_F(DataStartupTest, FirstRunSavesANewRecordWhenFocusIsLost) {
    RunFirstFrames();
    EXPECT_TRUE(laterStepRan_);
    EXPECT_FALSE(AppStart::StartUpStopped());
    EXPECT_FALSE(data::CSVManager::Instance().stageConfigs->empty());
    EXPECT_FALSE(data::RecordManager::Instance().UserId().empty()) << "the settings were read";

    const fs::path save = DataDir() / "Record" / "GameData.sav";
    // The file must be absent here, or its presence below would not prove that the focus loss
    // wrote it.
    EXPECT_FALSE(fs::exists(save));
    Engine().SetFocus(false);
    const auto read = data::IOHelper::GetData(save);
    ASSERT_EQ(read.status, data::IOHelper::ReadStatus::Ok);
    data::CashAsset fresh;
    fresh.Reset();
    EXPECT_EQ(read.record.ToJsonText(), fresh.ToJsonText());
}

TEST_F(DataStartupTest, UiHelpersReadTheStageTableAndTheRecord) {
    RunFirstFrames();
    EXPECT_TRUE(framework::UT_Helper::IsStageBeenUnlock(0)) << "stage 0 opens at level 1";
    // Uses size - 1 as an id, which relies on stage ids running from 0 without gaps; the ASSERT
    // catches a table that breaks this.
    const auto* last = data::CSVManager::Instance().CSVStageConfig.GetEntryPtr(
        static_cast<int>(data::CSVManager::Instance().stageConfigs->size()) - 1);
    ASSERT_NE(last, nullptr);
    // A new record starts at level 1, so a last stage open at level 1 would make the locked check
    // below meaningless.
    EXPECT_GT(last->unlocklevel, 1);
    EXPECT_FALSE(framework::UT_Helper::IsStageBeenUnlock(last->id));
    data::RecordManager::Instance().m_kCashAsset.PlayerLevel = last->unlocklevel;
    EXPECT_TRUE(framework::UT_Helper::IsStageBeenUnlock(last->id));
}

TEST_F(DataStartupTest, MissingTablesStopStartUpWithAClearMessage) {
    testing_support::TempDir empty;
    engine::Resources::SetRoot(empty.Path());
    // Without this, tables cached from the old root could still be served and start-up would not
    // notice the empty folder.
    engine::Resources::ClearCache();
    engine::LogCapture log;
    RunFirstFrames();
    EXPECT_TRUE(AppStart::StartUpStopped());
    EXPECT_FALSE(laterStepRan_);
    EXPECT_TRUE(Engine().QuitRequested());
    EXPECT_TRUE(log.Contains("Table description GameData/ExcleTable/Config is missing"));
    EXPECT_TRUE(log.Contains("Start-up stopped: the configuration tables"));
}

}  // namespace
