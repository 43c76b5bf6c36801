// The goose side game inside a round: an egg found on a correct daub pauses the round behind
// the found-item popup and becomes the goose when the popup is dismissed; the round bot closes
// that popup by a tap and reports the goose after the round.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/cards/Cell.h"
#include "core/cards/GameGotItem.h"
#include "core/rules/GameCore.h"
#include "core/views/LC_CardBase.h"
#include "core/views/LC_Cell.h"
#include "data/RecordManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/startup/AppStart.h"
#include "screens/dev/AutoPlayBot.h"
#include "screens/dev/DevRoundStarter.h"
#include "screens/dev/PlayEntry.h"
#include "screens/play/GamePanel.h"
#include "screens/play/GameTopBar.h"
#include "screens/play/PlayScreenHooks.h"
#include "tests/goose/GooseTestSupport.h"
#include "tests/support/SuiteLayers.h"

namespace goose_test {
namespace {

using goose::GooseryManager;

const std::string kPopup = "Canvas/UIRoot/GooseEggPanel";

// Each test runs on an engine with its own frame step and real rounds. The helpers read the live
// singletons on every call and keep no pointers, so they follow a panel that is closed and opened
// again within one test.
class GooseRound : public GooseTest {
protected:
    void SetUp() override {
        GooseTest::SetUp();
        // The old engine must go first: make_unique builds the new one before the assignment frees
        // the old, so two engines would otherwise exist for a moment.
        engine_.reset();
        engine::EngineOptions options = MakeOptions();
        // At 0.25 a frame, StepSeconds(10) takes 40 frames.
        options.frameStep = 0.25;
        engine_ = std::make_unique<engine::Engine>(options);
        UseTestClock();
        FollowEngineClock();
        testing_support::RegisterSuiteLayers();
        framework::AppStart::StartManagersNow();
        screens::PlayEntry::BuildUiRoot();
        // Passing the difference sets the balance to 1000 whatever it was: with 200 chips held,
        // 800 are added.
        data::RecordManager::Instance().AddChips(1000 - data::RecordManager::Instance().m_kCashAsset.Chips, false);
        // The next correct daub rolls the egg.
        GooseryManager::SetCellCounter(0);
    }
    void TearDown() override {
        engine_.reset();
        GooseTest::TearDown();
    }

    static screens::GamePanel* Panel() { return screens::GamePanel::instance.Get(); }
    // Null while no game panel exists; the tests dereference it directly, so they call it only
    // once a round is running.
    static screens::GameTopBar* Bar() { return Panel() ? Panel()->gameTopBar.Get() : nullptr; }
    static size_t Called() { return core::GameCore::Instance() ? core::GameCore::Instance()->calledBallList.size() : 0; }
    // Tests the condition before each frame, so one that already holds costs no frame. The limit
    // is engine time and must be strictly exceeded: if each frame adds 0.25, a limit of 2 gives up
    // after the ninth frame.
    bool StepUntil(const std::function<bool()>& pred, double maxSeconds) {
        const double until = engine::Time::RealtimeSinceStartup() + maxSeconds;
        while (!pred()) {
            if (engine::Time::RealtimeSinceStartup() > until) return false;
            Engine().StepFrames(1);
        }
        return true;
    }
    // First clickable cell of the first card, scanned row by row. It is null without a panel, a
    // card or such a cell, which lets StepUntil poll it from the very start of a round.
    static core::LC_Cell* DaubableCell() {
        core::LC_CardBase* card = Panel() ? Panel()->GetLC_Card(0) : nullptr;
        if (!card) return nullptr;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 5; ++col)
                if (core::LC_Cell* cell = card->GetLC_Cell(row, col); cell && cell->CellCanClick()) return cell;
        return nullptr;
    }
    // A null node fails the test but leaves only this helper; the calling test carries on.
    // Canvases are updated first so that the centre is taken from the current layout.
    static void Tap(const engine::GameObject* node) {
        ASSERT_TRUE(node);
        engine::UiSystem::UpdateCanvases();
        engine::UiTestDriver::TapAt(engine::UiTestDriver::CentreOf(*node));
    }

};

TEST_F(GooseRound, AnEggFoundOnADaubPausesTheRoundUntilThePopupIsDismissedAndThenBecomesTheGoose) {
    ASSERT_TRUE(screens::DevRoundStarter::StartRound({0, 1, {}}));
    core::LC_Cell* cell = nullptr;
    // The condition also stores the cell it found, so the one tapped is the one that ended the
    // wait.
    ASSERT_TRUE(StepUntil([&] { return (cell = DaubableCell()) != nullptr; }, 60));
    Tap(cell->gameObject());
    ASSERT_TRUE(StepUntil([] { return engine::UiTestDriver::Find(kPopup + "/Content/Bg/Egg") != nullptr; }, 2));

    EXPECT_TRUE(Bar()->BeenPause);
    const core::GameGotItem& got = *core::GameCore::Instance()->gameGotItem;
    EXPECT_TRUE(got.GetEgg);
    // The egg itself counts as one here, although no sun or grass was daubed.
    EXPECT_EQ(got.GotGooseFoodAmount, 1);
    EXPECT_FALSE(GooseryManager::Instance()->ShowPushStartEgg());  // created only by the popup's callback
    EXPECT_GE(GooseryManager::CellCounter(), 50);                   // the next roll is drawn 50..119
    const size_t called = Called();
    Engine().StepSeconds(10);
    EXPECT_EQ(Called(), called);  // paused: no ball comes

    Tap(engine::UiTestDriver::Find(kPopup + "/Content/CloseBtn"));
    // No frame is stepped after the tap, so both the resume and the creation of the goose must
    // happen within the tap itself.
    EXPECT_FALSE(Bar()->BeenPause);
    ASSERT_TRUE(GooseryManager::Instance()->Goose_ReadOnly());
    EXPECT_EQ(GooseryManager::Instance()->Goose_ReadOnly()->gooseLifeType, goose::GooseLifeType::Egg);
    // The same ten seconds that brought no ball during the pause must now bring one, which shows
    // that the earlier wait was long enough to mean something.
    EXPECT_TRUE(StepUntil([&] { return Called() > called; }, 10));
}

// Reports a fixed tutorial step and declines every hint. Callbacks handed to it are dropped, never
// run.
class StepGuide : public screens::IRoundGuide {
public:
    explicit StepGuide(int step) : step_(step) {}
    int GuideIndex() const override { return step_; }
    bool OpenCellHint() override { return false; }
    void ShowCellHint(bool) override {}
    void StartCellHint(engine::RectTransform*, std::function<void()>) override {}
    void EndCellHint() override {}
    bool StartEndGameHint(std::function<void()>) override { return false; }

private:
    int step_;
};

TEST_F(GooseRound, TheEggIsRolledOnlyPastTutorialStepFourAndEarlierDaubsLeaveTheCounterAlone) {
    struct Case {
        int step;
        bool egg;
    };
    // The two sides of the boundary: step 4 gives no egg, step 5 does.
    for (const Case c : {Case{4, false}, Case{5, true}}) {
        SCOPED_TRACE(c.step);
        screens::PlayScreenHooks::Get().guide = std::make_shared<StepGuide>(c.step);
        GooseryManager::SetCellCounter(0);
        ASSERT_TRUE(screens::DevRoundStarter::StartRound({0, 1, {}}));
        core::LC_Cell* cell = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (cell = DaubableCell()) != nullptr; }, 60));
        Tap(cell->gameObject());
        // A fixed wait, because step 4 expects a popup not to appear and there is no event to wait
        // for.
        Engine().StepSeconds(1);
        EXPECT_EQ(engine::UiTestDriver::Find(kPopup) != nullptr, c.egg);
        EXPECT_EQ(Bar()->BeenPause, c.egg);
        // Without a roll the counter stays at 0; a roll replaces it with at least 50.
        EXPECT_EQ(GooseryManager::CellCounter() == 0, !c.egg);
        framework::UIManager::Instance()->CloseQuick(framework::UIPanelType::GamePanelNomal);
        Engine().StepFrames(1);
    }
}

TEST_F(GooseRound, DaubedSunAndGrassGoIntoTheirStocksAndAreAnnouncedToTheTopBar) {
    GooseryManager::SetCellCounter(-1);  // no egg roll in the way
    struct Listener {
        int announced = 0;
        void OnFood(const framework::KeyValuesUpdate*) { ++announced; }
    } listener;
    using framework::MessageCenter;
    // Kept in a variable so that the same delegate is passed to the removal below, before the
    // listener goes out of scope.
    const auto onFood = MessageCenter::DelMessageDelivery::Bind(&listener, &Listener::OnFood);
    MessageCenter::AddMsgListener(framework::MessageType::MsgInfo_GotAward_GooseFood, onFood);
    ASSERT_TRUE(screens::DevRoundStarter::StartRound({0, 1, {}}));
    for (const data::ObjectType food : {data::ObjectType::Sun, data::ObjectType::Grass}) {
        core::LC_Cell* cell = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (cell = DaubableCell()) != nullptr; }, 60));
        // Overwriting the type before the tap makes the result independent of what the card was
        // dealt.
        cell->GetCellData()->ObjType = food;
        Tap(cell->gameObject());
        Engine().StepSeconds(0.5);
    }
    EXPECT_EQ(GooseryManager::SunAmount(), 1);
    EXPECT_EQ(GooseryManager::GrassAmount(), 1);
    // One for the sun plus one for the grass.
    EXPECT_EQ(core::GameCore::Instance()->gameGotItem->GotGooseFoodAmount, 2);
    EXPECT_EQ(listener.announced, 2);
    MessageCenter::RemoveMsgListener(framework::MessageType::MsgInfo_GotAward_GooseFood, onFood);
}

TEST_F(GooseRound, TheBotClosesTheEggPopupAndReportsTheGooseAfterTheRound) {
    const std::filesystem::path report = DataDir() / "report.jsonl";
    screens::AutoPlayBot::Options options;
    options.rounds = 1;
    options.report = report;
    ASSERT_TRUE(screens::AutoPlayBot::Install(options));
    ASSERT_TRUE(screens::DevRoundStarter::StartRound({0, 1, {}}));
    // Failure ends the wait too, so a failed bot is reported by the next check instead of using up
    // the 300 seconds.
    ASSERT_TRUE(StepUntil([] { return screens::AutoPlayBot::Finished() || screens::AutoPlayBot::Failed(); }, 300));
    EXPECT_FALSE(screens::AutoPlayBot::Failed());

    std::ifstream in(report);
    std::string line;
    // The report holds one JSON object per line, and with one round the first line is the one to
    // read.
    ASSERT_TRUE(std::getline(in, line));
    const auto json = nlohmann::json::parse(line);
    // The goose exists only once the popup is dismissed, so this value also proves that the bot
    // closed it.
    EXPECT_EQ(json["goose"], "Egg");
    EXPECT_EQ(json["sun"], 0);
    EXPECT_EQ(json["grass"], 0);
    EXPECT_EQ(json["goldEggs"], 0);
    EXPECT_EQ(json["cards"], 1);  // the bot's own members stay
}

}  // namespace
}  // namespace goose_test
