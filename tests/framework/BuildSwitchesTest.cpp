// Build switches, their copying at start-up, the focus event and the logging fronts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Seams.h"
#include "framework/startup/AppConst.h"
#include "framework/startup/AppStart.h"
#include "framework/managers/Debuger.h"
#include "framework/startup/SysDefine.h"
#include "framework/managers/Util.h"
#include "tests/support/TestEngine.h"

using namespace framework;

namespace {
// The switches belong to the engine: each case has one of its own, which starts with them off.
using StartUp = testing_support::EngineTest;
using Switches = testing_support::EngineTest;
}  // namespace

TEST_F(Switches, CallSpeedFollowsDebugMode) {
    AppConst::DebugMode() = false;
    // Debug mode changes the last speed alone, from 4 to 1. Index 2 stays at 5, which the default
    // hatch interval has to equal.
    EXPECT_EQ(SysDefine::callSpeed(), (std::vector<float>{8, 6, 5, 4, 3}));
    AppConst::DebugMode() = true;
    EXPECT_EQ(SysDefine::callSpeed(), (std::vector<float>{8, 6, 5, 4, 1}));
    EXPECT_EQ(SysDefine::callSpeed()[2], SysDefine::HatchIntervalTimeDefault);
    EXPECT_EQ(SysDefine::HatchIntervalTimeDefault, 5.0f);
}

TEST_F(Switches, PagesOnlyWithTheGoogleChannel) {
    // The accessor returns a reference, so the channel can be switched in mid-test, and the pages
    // follow on the next call instead of being fixed at start-up.
    AppConst::Channel() = GameChannel::Amazon;
    EXPECT_EQ(AppConst::TermHttpUr(), "");
    EXPECT_EQ(AppConst::policyHttpUrl(), "");
    AppConst::Channel() = GameChannel::Google;
    EXPECT_TRUE(AppConst::TermHttpUr().starts_with("https://"));
    EXPECT_TRUE(AppConst::policyHttpUrl().starts_with("https://"));
}

TEST_F(Switches, LoggingFrontsWriteOnlyWhenSwitchedOn) {
    engine::LogCapture log;
    // Both switches are still off here, so the two Debuger calls and the warning leave no line.
    // LogException does not depend on them.
    Debuger::Log("hidden");
    Debuger::LogError(42);
    Util::LogWarning("hidden warning");
    Util::LogException("always");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"always"}));

    // Without this the earlier "always" line would be the first entry in the exact comparison
    // below.
    log.Clear();
    Debuger::debugEnable() = true;
    AppConst::IsOpenLog() = true;
    Debuger::Log(12.5);
    // Green, yellow and red are turned into a named colour tag around the text, whereas white
    // leaves the text untagged. The number 12.5 above is written as plain text.
    Debuger::Log("g", engine::Color{0, 1, 0, 1});
    Debuger::Log("y", engine::Color{1, 0.9215686f, 0.01568627f, 1});
    Debuger::Log("r", engine::Color{1, 0, 0, 1});
    Debuger::Log("w", engine::Color::White());
    Util::LogWarning("shown");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"12.5", "<color=green>g</color>", "<color=yellow>y</color>",
                                                      "<color=red>r</color>", "w", "shown"}));
}

TEST_F(StartUp, FocusChangesReachSubscribersOnly) {
    auto* start = engine::GameObject::Create("Entry")->AddComponent<AppStart>();
    (void)start;
    Engine().SetFocus(false);  // nobody subscribed yet: nothing happens
    std::vector<bool> seen;
    // The subscriber is added after the first focus change and that change is not replayed, so the
    // list starts with the true that follows.
    AppStart::OnGloobalFocus().Add(engine::Delegate<void(bool)>::Lambda([&](bool f) { seen.push_back(f); }));
    Engine().SetFocus(true);
    Engine().SetFocus(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(StartUp, FirstFrameCopiesSwitchesWipesDataAndInitialisesInOrder) {
    // A preference and a save file are planted so that ClearData has something to wipe.
    engine::PlayerPrefs::SetInt("Option_OpenMusic", 0);
    const auto save = engine::Application::PersistentDataPath() / "Record/GameData.sav";
    // An ofstream does not create directories, so the parent must exist first. The temporary
    // stream on the next line closes at the end of its statement, which puts the file on disk
    // before start-up runs.
    std::filesystem::create_directories(save.parent_path());
    std::ofstream(save) << "old record";

    std::vector<std::string> order;
    std::vector<std::string> expected;
    // A recorder takes the place of each start step, so no real manager runs. The name is captured
    // by value because the loop variable is gone by the time the step is called, while order is
    // captured by reference to collect the results.
    for (StartStep step : AllStartSteps()) {
        expected.push_back(StartStepName(step));
        AppStart::SetInitStep(step, [&order, name = std::string(StartStepName(step))] {
            // Switches are copied and data wiped before any manager starts.
            EXPECT_TRUE(AppConst::DebugMode());
            EXPECT_EQ(AppConst::Channel(), GameChannel::Amazon);
            EXPECT_FALSE(engine::PlayerPrefs::HasKey("Option_OpenMusic"));
            order.push_back(name);
        });
    }

    bool loadingOpenedBeforeSwitches = false;
    // The flag becomes true just when the loading screen opens while openAllLevel is still off,
    // which pins that order. The finished callback is ignored, so this case never reaches the
    // lobby.
    AppStart::Hooks().OpenLoadingScreen = [&](std::function<void()>) { loadingOpenedBeforeSwitches = !AppConst::openAllLevel(); };

    auto* entry = engine::GameObject::Create("Entry");
    auto* start = entry->AddComponent<AppStart>();
    // The properties are applied before the first frame, because that frame copies them into the
    // switches and runs the steps. "yes" is text where a boolean is expected, so CanClickCell is
    // not taken over.
    start->ApplyProperties(nlohmann::json{{"ClearData", true}, {"debugMode", true}, {"openAllLevel", true},
                                          {"CanClickCell", "yes"}, {"gameChannel", "Amazon"}});
    Engine().StepFrames(1);

    EXPECT_EQ(order, expected);
    EXPECT_TRUE(loadingOpenedBeforeSwitches);
    EXPECT_TRUE(AppConst::openAllLevel());
    EXPECT_FALSE(AppConst::CanClickCell());  // a malformed switch keeps its default
    EXPECT_FALSE(std::filesystem::exists(save));
    EXPECT_TRUE(engine::Application::KeepScreenOn());
    // Start-up moves the entry object to the persistent scene.
    EXPECT_EQ(entry->GetScene(), &Engine().PersistentScene());
}

TEST_F(StartUp, LoadingFinishedShowsTheAdThenOpensTheLobbyOnce) {
    std::function<void()> finish;
    std::vector<std::string> events;
    // The callback is stored rather than called, which lets the test decide when loading ends.
    AppStart::Hooks().OpenLoadingScreen = [&](std::function<void()> finished) { finish = std::move(finished); };
    AppStart::Hooks().ShowInterAd = [&](std::function<void()> continuation) {
        events.push_back("ad");
        // The ad hook has to call its continuation, since the lobby opens from there. Here it does
        // so at once, giving "ad" and then "lobby".
        continuation();
    };
    AppStart::Hooks().OpenLobby = [&] { events.push_back("lobby"); };
    engine::GameObject::Create("Entry")->AddComponent<AppStart>();
    Engine().StepFrames(1);
    // Calling an empty std::function throws, so the case stops here if the loading screen was
    // never opened.
    ASSERT_TRUE(finish);
    EXPECT_TRUE(events.empty());
    finish();
    // A second finish must add nothing: no further ad and no further lobby.
    finish();
    EXPECT_EQ(events, (std::vector<std::string>{"ad", "lobby"}));
}

TEST(StartSteps, RunInTheFixedOrderOfTheManagerStart) {
    std::vector<std::string> names;
    for (StartStep step : AllStartSteps()) names.push_back(StartStepName(step));
    // The list is written out in full, so swapping two steps fails even when all of them still
    // run. Note that the record manager appears twice, with its ReadConfig step after the CSV
    // manager and the object pool.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "SDKManager", "RecordManager.Init", "CSVManager.Init", "ObjectPool.Init",
                         "RecordManager.ReadConfig", "GuideManager.Init", "SoundManager.Init", "TimeManager.Init",
                         "SoundManager.SetBgOpenOrClose", "SoundManager.SetEffectOpenOrClose",
                         "AdsSuperManager.Init", "GooseryManager.Init"}));
}

TEST_F(StartUp, HooksBelongToTheEngineThatSetThem) {
    bool stale = false;
    // The lambdas hold references to a local variable. A hook that outlived its engine would write
    // to the stack of a finished test, so steps, hooks and the stop flag all have to go with the
    // engine.
    AppStart::SetInitStep(StartStep::GuideManager_Init, [&] { stale = true; });
    AppStart::Hooks().OpenLobby = [&] { stale = true; };
    AppStart::StopStartUp("first run only");
    RestartEngine();
    EXPECT_FALSE(AppStart::StartUpStopped());
    EXPECT_FALSE(AppStart::Hooks().OpenLobby);
    // A full start in the new engine shows that the old step is really gone and not merely hidden
    // from the accessor.
    engine::GameObject::Create("Entry")->AddComponent<AppStart>();
    Engine().StepFrames(1);
    EXPECT_FALSE(stale);
}

TEST_F(StartUp, SwitchesCopiedByOneRunAreOffInTheNext) {
    auto* start = engine::GameObject::Create("Entry")->AddComponent<AppStart>();
    start->ApplyProperties(nlohmann::json{{"debugMode", true}, {"openAllLevel", true}, {"openDebugerLog", true},
                                          {"gameChannel", "Amazon"}});
    Engine().StepFrames(1);
    // These assertions prove that the switches were on before the restart. Without them the checks
    // for off would also pass if nothing had ever been copied.
    ASSERT_TRUE(AppConst::DebugMode());
    ASSERT_EQ(AppConst::Channel(), GameChannel::Amazon);
    ASSERT_TRUE(Debuger::debugEnable());
    RestartEngine();
    EXPECT_FALSE(AppConst::DebugMode());
    EXPECT_FALSE(AppConst::openAllLevel());
    EXPECT_FALSE(AppConst::IsOpenLog());
    EXPECT_FALSE(Debuger::debugEnable());
    EXPECT_EQ(AppConst::Channel(), GameChannel::None);
}

TEST(AppStartSimulation, WalksReachTwelveOnlyThroughTheirSteps) {
    // The fixed seed makes the walks repeatable. The exact count is left open between 1 and 200,
    // but there must be one log line per walk that reached the goal.
    engine::Random::InitState(3);
    engine::LogCapture log;
    const int reached = AppStart::Test();
    EXPECT_GT(reached, 0);
    EXPECT_LE(reached, 200);
    EXPECT_EQ(log.Lines().size(), static_cast<size_t>(reached));
    // Always-up walks reach 12 after four steps.
    engine::Seams::Current().uniformDraws = [] { return 0u; };
    log.Clear();
    // With each draw forced to 0 a walk steps up by 3, so 3 + 3 + 3 + 3 = 12 after four steps and
    // all 200 walks arrive.
    EXPECT_EQ(AppStart::Test(), 200);
    EXPECT_EQ(log.Lines().front(), " 3  3  3  3  ");
    // The draw override is cleared again because this case has no engine fixture, and later random
    // draws should not see it.
    engine::Seams::Current().uniformDraws = {};
    EXPECT_EQ(AppStart::GetSum({3, -2, 3}), 4);
}
