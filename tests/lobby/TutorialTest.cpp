// The tutorial's stored step: which steps open, how ending a step moves it on, the one-time
// close-hint flags across a restart, and what the lobby and the round core read of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/CoreServices.h"
#include "data/RecordManager.h"
#include "lobby/main/LobbyHooks.h"
#include "lobby/tutorial/GuideManager.h"
#include "screens/bet/BetScreenHooks.h"
#include "tests/lobby/StartupTestSupport.h"

using data::RecordManager;
using lobby::GuideManager;

namespace {

class TutorialTest : public lobby_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BuildManagersOnly();
    }
    static GuideManager& Guide() { return *GuideManager::Instance(); }
    static void SetBan(bool on) { RecordManager::Instance().SetKeyValue("banmormalstepguide", on ? 1 : 0); }
};

TEST_F(TutorialTest, StepsAreRefusedWhenPassedBannedOrOutOfRange) {
    struct Case {
        int index;
        bool ban;
        int step;
        bool refused;
    };
    const std::vector<Case> cases = {
        {0, false, 0, false},  // fresh install: the greeting
        {1, false, 2, false},  // a step above the index is not refused
        {2, false, 1, true},   // a passed step is
        {3, false, 3, false},  {3, false, 2, true},
        {5, true, 3, true},    // declined: steps up to 4 are banned
        {5, true, 4, true},    {5, true, 5, false}, {6, true, 6, false},
        {7, false, 6, true},   // the tour is over: everything is refused
        {7, false, 7, true},   {0, false, 7, true}, {0, false, -1, true},
    };
    for (const Case& c : cases) {
        Guide().SetGuideIndex(c.index);
        SetBan(c.ban);
        EXPECT_EQ(Guide().IsStepRefused(c.step), c.refused)
            << "index " << c.index << " ban " << c.ban << " step " << c.step;
        if (c.refused) {
            EXPECT_EQ(Guide().StartGuideStep(c.step), nullptr);
        }
        EXPECT_EQ(Guide().GuideIndex(), c.index) << "opening never moves the step";
    }
}

TEST_F(TutorialTest, EndingAStepMovesTheStoredStepOnAndDecliningBansTheRoundSteps) {
    Guide().EndGuideStepBackID(0);
    EXPECT_EQ(Guide().GuideIndex(), 1);
    for (int step = 1; step <= 6; ++step) {
        Guide().EndGuideStepBackID(step);
        EXPECT_EQ(Guide().GuideIndex(), step + 1);
    }
    EXPECT_EQ(RecordManager::Instance().GetKeyValue("banmormalstepguide"), 0);

    Guide().SetGuideIndex(0);
    Guide().EndGuideStepBackID(-1);
    EXPECT_EQ(Guide().GuideIndex(), 5);
    EXPECT_EQ(RecordManager::Instance().GetKeyValue("banmormalstepguide"), 1);
    EXPECT_TRUE(Guide().IsStepRefused(3));
    EXPECT_FALSE(Guide().IsStepRefused(5));

    // A late end of an earlier step, or a step that does not exist, never moves the step back.
    Guide().EndGuideStepBackID(2);
    Guide().EndGuideStepBackID(9);
    EXPECT_EQ(Guide().GuideIndex(), 5);
}

TEST_F(TutorialTest, TheStepAndTheOneTimeFlagsAreKeptAcrossARestart) {
    EXPECT_EQ(Guide().GuideIndex(), 0);
    EXPECT_TRUE(Guide().HadPanelGuideKey("SummaryPanelGuide"));
    EXPECT_FALSE(Guide().HadPanelGuideKey("SummaryPanelGuide"));
    EXPECT_TRUE(screens::BetScreenHooks::CallHadPanelGuideKey("StageTipsBaseGuide"));
    Guide().EndGuideStepBackID(-1);

    StartEngine(frameSeconds_);
    BuildManagersOnly();
    EXPECT_EQ(Guide().GuideIndex(), 5);
    EXPECT_FALSE(Guide().HadPanelGuideKey("SummaryPanelGuide"));
    EXPECT_FALSE(Guide().HadPanelGuideKey("StageTipsBaseGuide"));
    EXPECT_EQ(screens::BetScreenHooks::CallGuideIndex(), 5);
}

TEST_F(TutorialTest, TheLobbyMovesAStrandedBingoStepOnAndTheRoundIsRiggedOnlyAtTheDaubStep) {
    const lobby::LobbyHooks& hooks = lobby::LobbyHooks::Get();
    ASSERT_TRUE(hooks.GuideIndex);
    for (int index : {0, 1, 2, 3, 5, 6, 7}) {
        Guide().SetGuideIndex(index);
        EXPECT_EQ(hooks.GuideIndex(), index);
        EXPECT_EQ(core::CoreServices::CanGuideInGamePanle(), index == 3);
    }
    Guide().SetGuideIndex(4);
    EXPECT_EQ(hooks.GuideIndex(), 5);
    EXPECT_EQ(Guide().GuideIndex(), 5);
}

TEST_F(TutorialTest, TheGreetingTakesOneAnswerAndGoesAway) {
    struct Case {
        const char* first;
        const char* second;
        int index;
        int ban;
    };
    for (const Case& c : {Case{"Yes", "No", 1, 0}, Case{"No", "Yes", 5, 1}}) {
        Guide().SetGuideIndex(0);
        SetBan(false);
        ASSERT_NE(Guide().StartGuideStep(0), nullptr);
        Engine().StepFrames(2);
        ASSERT_TRUE(Tap(std::string("GuideNPCHintUI/Bubble/") + c.first));
        // A second tap during the closing animation changes nothing.
        Tap(std::string("GuideNPCHintUI/Bubble/") + c.second);
        EXPECT_EQ(Guide().GuideIndex(), c.index) << c.first;
        EXPECT_EQ(RecordManager::Instance().GetKeyValue("banmormalstepguide"), c.ban) << c.first;
        Engine().StepSeconds(0.3);
        EXPECT_TRUE(Shown("GuideNPCHintUI")) << "still closing";
        Engine().StepSeconds(0.4);
        EXPECT_FALSE(Shown("GuideNPCHintUI")) << c.first;
    }
}

}  // namespace
