// The mode frame: rules classes made by the mode's name, and the order in which a round of the
// play screen calls a mode's rules and card, up to the card view going with the round.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/rules/GameCoreFactory.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "modes/findexport/GameCoreFindExport.h"
#include "modes/liberty/GameCoreLiberty.h"
#include "modes/swampmaze/GameCoreSwampMaze.h"
#include "modes/swampmaze/LC_CardSwampMaze.h"
#include "modes/vegas/GameCoreVegas.h"
#include "screens/play/GamePanel.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

// The engine makes the recorders itself through registered factories, so a test has no instance to
// read from. They write to this one function-local list instead, which lives as long as the
// process; a test must clear it before it starts a round.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Each override writes its name before it forwards, so the list gives the order in which calls
// begin, not the order in which they end.
class RecordingRules : public modes::GameCoreSwampMaze {
public:
    void PrepareCellBoard_Mode() override {
        Calls().push_back("PrepareCellBoard_Mode");
        GameCoreSwampMaze::PrepareCellBoard_Mode();
    }
    void CalulateCardAndBallInfo() override {
        Calls().push_back("CalulateCardAndBallInfo");
        GameCoreSwampMaze::CalulateCardAndBallInfo();
    }
    // Only records: the call is not forwarded, so the inherited version does not run in a recorded
    // round.
    void RebuildCardData() override { Calls().push_back("RebuildCardData"); }
};

class RecordingCard : public modes::LC_CardSwampMaze {
public:
    void InitFreshWithData(int skin, int index, core::CellData<core::Cell*> cells) override {
        Calls().push_back("InitFreshWithData");
        LC_CardSwampMaze::InitFreshWithData(skin, index, std::move(cells));
    }
    void OnCellNumberClickRight(core::LC_Cell* cell, core::Cell* data) override {
        Calls().push_back("OnCellNumberClickRight");
        LC_CardSwampMaze::OnCellNumberClickRight(cell, data);
    }

protected:
    // This override returns the inherited coroutine and is not one itself, so the name is logged
    // at the moment of the call and not when the coroutine first runs.
    engine::Coroutine LoopDoLifeCheck() override {
        Calls().push_back("LoopDoLifeCheck");
        return LC_CardSwampMaze::LoopDoLifeCheck();
    }
    void OnHatchBall(int ball) override {
        Calls().push_back("OnHatchBall");
        LC_CardSwampMaze::OnHatchBall(ball);
    }
};

using ModeFrameTest = ModeTest;

TEST_F(ModeFrameTest, RulesClassesAreMadeByTheModesName) {
    EXPECT_TRUE(dynamic_cast<modes::GameCoreSwampMaze*>(core::GameCoreFactory::CreateForMode(data::GameMode::SwampMaze).get()));
    EXPECT_TRUE(dynamic_cast<modes::GameCoreFindExport*>(core::GameCoreFactory::CreateForMode(data::GameMode::FindExport).get()));
    EXPECT_TRUE(dynamic_cast<modes::GameCoreVegas*>(core::GameCoreFactory::CreateForMode(data::GameMode::Vegas).get()));
    // The capture has to exist before the request for Max below, because that request writes the
    // line the last check looks for.
    engine::LogCapture log;
    EXPECT_TRUE(dynamic_cast<modes::GameCoreLiberty*>(core::GameCoreFactory::CreateForMode(data::GameMode::Liberty).get()));
    // No mode registers a rules class for the count of modes: asked for one, the factory fails
    // with the error line and gives nothing.
    ASSERT_FALSE(core::GameCoreFactory::IsRegistered("GameCoreMax"));
    EXPECT_FALSE(core::GameCoreFactory::CreateForMode(data::GameMode::Max));
    EXPECT_TRUE(log.Contains("CreatFaild: GameCoreMax  ThemeType:Max"));
}

TEST_F(ModeFrameTest, ARoundCallsTheModeInTheFramesOrderAndDropsTheCardsBallHandler) {
    Calls().clear();
    // Both recorders take the names under which the mode's rules and card are looked up, so they
    // must be registered before PlayRound builds the round.
    core::GameCoreFactory::Register("GameCoreSwampMaze", [] { return std::make_shared<RecordingRules>(); });
    engine::ComponentRegistry::Register<RecordingCard>("LC_CardSwampMaze");
    ASSERT_TRUE(PlayRound(13, 2));
    // The first daub is the latest event of interest; the predicate is tried after each frame for
    // at most 60 seconds on the engine's clock.
    ASSERT_TRUE(StepUntil([] {
        return std::count(Calls().begin(), Calls().end(), "OnCellNumberClickRight") > 0;
    }, 60));
    // With two cards the expected start is 3 rules calls + 2 fills + 2 life-check loops + the
    // first ball = 8 entries. Both cards are filled before either loop starts, and both loops
    // start before a ball is heard.
    const std::vector<std::string> firstCalls(Calls().begin(), Calls().begin() + 8);
    EXPECT_EQ(firstCalls, (std::vector<std::string>{"PrepareCellBoard_Mode", "CalulateCardAndBallInfo", "RebuildCardData",
                                                    "InitFreshWithData", "InitFreshWithData", "LoopDoLifeCheck",
                                                    "LoopDoLifeCheck", "OnHatchBall"}));
    // This counts over the whole list, not just the first eight entries, so a second fill of
    // either card before the first daub would show.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "InitFreshWithData"), 2);

    // Holding the rules here keeps their event alive after the panel is destroyed, so that it can
    // still be invoked below.
    std::shared_ptr<core::GameCore> rules = core::GameCore::Instance();
    engine::Object::DestroyImmediate(screens::GamePanel::instance->gameObject());
    Step();
    // The count is taken after the extra frame, so a difference can only come from the Invoke on
    // the next line.
    const auto before = std::count(Calls().begin(), Calls().end(), "OnHatchBall");
    rules->onHatchBallEvent.Invoke(0);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "OnHatchBall"), before) << "no handler outlives its card";
}

}  // namespace
}  // namespace modes_test
