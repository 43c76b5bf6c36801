// The game's start-up as a player meets it: the loading screen, the first-run terms, the manager
// start in its fixed order, and the hand-over to the lobby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Seams.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/startup/AppStart.h"
#include "framework/startup/StartStep.h"
#include "engine/input/Input.h"
#include "lobby/main/LobbyPanel.h"
#include "lobby/main/TopBar.h"
#include "lobby/settings/QuitPanel.h"
#include "lobby/settings/SettingPanel.h"
#include "lobby/start/LoadingPanel.h"
#include "lobby/start/WelcomeUICtrl.h"
#include "screens/dev/AutoPlayBot.h"
#include "tests/lobby/StartupTestSupport.h"

using framework::AppStart;
using framework::StartStep;

namespace {
constexpr const char* kPercent = "LoadingPanel/Bg/Num_Text";
constexpr const char* kTerms = "WelcomeUI";

// The fixture replaces the start-up hooks with recorders that still do the real work, then steps
// the engine and reads the percentage as text. Event order is kept in events_, and the moments of
// the full bar and of the lobby in fullAt_ and lobbyAt_, so both sequence and timing can be
// checked. Tests that compare exact texts use quarter-second frames, which ExpectedTexts relies
// on.
class StartUpTest : public lobby_test::GameTest {
protected:
    // Wraps every registered step and hook with a recorder that notes its name, then does the
    // step's real work.
    void RecordStartUp() {
        // This is a reference to the live hooks, so the assignments below take effect at once.
        // Call it after StartEngine and before BuildGameScene, as the tests do, so that the
        // recorders are in place when start-up begins.
        auto& hooks = AppStart::Hooks();
        for (StartStep step : framework::AllStartSteps()) {
            // The present step is copied before its slot is replaced. Looking it up from inside
            // the recorder would find the recorder itself and recurse without end.
            auto real = hooks.steps[static_cast<size_t>(step)];
            AppStart::SetInitStep(step, [this, real, name = std::string(framework::StartStepName(step))] {
                events_.push_back(name);
                // A step may have no function behind it; its place in the order is still recorded.
                if (real) real();
            });
        }
        auto loading = hooks.OpenLoadingScreen;
        hooks.OpenLoadingScreen = [this, loading](std::function<void()> finished) {
            events_.push_back("loading screen");
            loading(std::move(finished));
        };
        auto ad = hooks.ShowInterAd;
        hooks.ShowInterAd = [this, ad](std::function<void()> continuation) {
            events_.push_back("interstitial");
            // Replacing the hook makes it non-empty even when no advertisement was set, so the
            // recorder must then run the continuation itself, or start-up would stop before the
            // lobby.
            if (ad) ad(std::move(continuation));
            else continuation();
        };
        auto lobby = hooks.OpenLobby;
        hooks.OpenLobby = [this, lobby] {
            events_.push_back("lobby");
            // The time and the state of the loading screen are noted before the real hook runs, so
            // they describe the moment of the hand-over and not its result.
            lobbyAt_ = Now();
            loadingOpenAtLobby_ = LoadingOpen();
            lobby();
        };
    }
    // A panel that is closing can still be found, so being found is not enough: it must also not
    // be on its way out.
    static bool LoadingOpen() {
        return framework::UIManager::Instance()->Find(framework::UIPanelType::LoadingPanel) != nullptr &&
               !framework::UIManager::Instance()->IsClosing(framework::UIPanelType::LoadingPanel);
    }
    static double Now() { return engine::Time::TimeSinceStart(); }
    // Steps frames until the percentage reads "100%", noting every new text; false after `limit`.
    bool RunBarToTheEnd(std::vector<std::string>& texts, int limit) {
        for (int i = 0; i < limit; ++i) {
            Engine().StepFrames(1);
            const std::string text = TextAt(kPercent);
            // A text is added only when it differs from the last one, so a bar that stands still
            // for several frames gives one entry.
            if (texts.empty() || texts.back() != text) texts.push_back(text);
            if (text == "100%") {
                fullAt_ = Now();
                return true;
            }
        }
        return false;
    }
    static std::vector<std::string> ExpectedTexts() {
        // Quarter-second frames over a 10 s bar: the integer part of 0.9 x 100 x elapsed / 10.
        std::vector<std::string> texts;
        // Each frame adds 2.25, and integer division cuts the rest: frame 1 gives 2%, frame 2
        // gives 4%, frame 4 gives 9% and frame 39 gives 87%. Frame 40 is the tenth second, where
        // the text jumps to 100%.
        for (int frame = 1; frame < 40; ++frame) texts.push_back(std::to_string(frame * 9 / 4) + "%");
        texts.push_back("100%");
        return texts;
    }

    std::vector<std::string> events_;
    double lobbyAt_ = -1;
    double fullAt_ = -1;
    bool loadingOpenAtLobby_ = false;
};
}  // namespace

TEST_F(StartUpTest, EveryStepInItsPlaceThenTheAdAndTheLobbyOneSecondAfterTheFullBar) {
    // The acceptance is stored before the start, so the terms do not hold the bar and timing
    // begins with the first frame.
    engine::PlayerPrefs::SetInt("isAcceptPrivateKey", 1);
    StartEngine(0.25);
    RecordStartUp();
    BuildGameScene();
    std::vector<std::string> texts;
    // The limit of 80 frames is 20 seconds, twice the length of the bar, so a stuck bar fails here
    // instead of looping for ever.
    ASSERT_TRUE(RunBarToTheEnd(texts, 80));
    EXPECT_EQ(texts, ExpectedTexts());  // the first frame already moves the bar
    // An exact comparison works because a quarter of a second has an exact binary value, so forty
    // of them add up to 10 without rounding.
    EXPECT_EQ(fullAt_, 10.0);
    // Eight frames are two seconds: one until the lobby opens and the rest for the loading screen
    // to close.
    Engine().StepFrames(8);

    std::vector<std::string> expected{"loading screen"};
    for (StartStep step : framework::AllStartSteps()) expected.push_back(framework::StartStepName(step));
    expected.insert(expected.end(), {"interstitial", "lobby"});
    EXPECT_EQ(events_, expected);
    EXPECT_EQ(lobbyAt_ - fullAt_, 1.0);
    // The lobby is pushed before the loading screen starts closing; then it goes.
    EXPECT_TRUE(loadingOpenAtLobby_);
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST_F(StartUpTest, FirstRunBarHoldsUntilTheTermsAreAcceptedAndAsksOnlyOnce) {
    StartEngine(0.25);
    RecordStartUp();
    BuildGameScene();
    // These 30 frames are 7.5 seconds, enough to take a running bar to 67%, so the 0% below shows
    // that it is really held.
    Engine().StepFrames(30);
    ASSERT_TRUE(Shown(kTerms));
    EXPECT_EQ(TextAt(kPercent), "0%");
    // One entry is for the loading screen and the others are for the steps. Neither the
    // interstitial nor the lobby may be among them yet.
    EXPECT_EQ(events_.size(), 1u + framework::kStartStepCount);  // the managers started beneath the terms

    ASSERT_TRUE(Tap("WelcomeUI/Content/Accept"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isAcceptPrivateKey"), 1);
    Engine().StepFrames(2);  // the overlay leaves half a second after the tap
    EXPECT_FALSE(Shown(kTerms));
    EXPECT_EQ(TextAt(kPercent), "0%");
    std::vector<std::string> texts;
    ASSERT_TRUE(RunBarToTheEnd(texts, 80));
    // The same texts as in a start without terms show that the bar begins at zero once they are
    // accepted, and does not jump ahead by the time spent waiting.
    EXPECT_EQ(texts, ExpectedTexts());
    // Six frames are 1.5 seconds, past the one-second pause between the full bar and the lobby.
    Engine().StepFrames(6);
    EXPECT_EQ(events_.back(), "lobby");

    // The next start goes straight to the bar.
    RestartEngine();
    StartEngine(0.25);
    BuildGameScene();
    Engine().StepFrames(2);
    EXPECT_FALSE(Shown(kTerms));
    // Two frames of 2.25 make 4.5, shown as 4%, so the bar was moving from the first frame of this
    // run.
    EXPECT_EQ(TextAt(kPercent), "4%");
}

TEST_F(StartUpTest, ClosingTheTermsQuitsWithoutStoringAnAcceptance) {
    BuildGameScene();
    Engine().StepFrames(10);
    ASSERT_TRUE(Tap("WelcomeUI/Content/Close"));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // Leaving must not count as agreement, or the next start would skip the terms.
    EXPECT_FALSE(lobby::WelcomeUICtrl::isAcceptPrivate());
    EXPECT_EQ(TextAt(kPercent), "0%");
}

TEST_F(StartUpTest, TermsAndPrivacyOpenTheConfiguredPages) {
    std::vector<std::string> opened;
    engine::Seams::Current().urlOpener = [&](const std::string& url) { opened.push_back(url); };
    BuildGameScene();
    Engine().StepFrames(30);
    ASSERT_TRUE(Tap("WelcomeUI/Content/Terms"));
    ASSERT_TRUE(Tap("WelcomeUI/Content/privacy"));
    // Comparing the whole list checks the order and that each tap opened one page.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://quindle.example/terms.html",
                                                "https://quindle.example/privacy.html"}));
    EXPECT_TRUE(Shown(kTerms));  // the links leave the terms up
}

TEST_F(StartUpTest, AProgressTestEndsLoadingEarlyAndTheEndRunsOnce) {
    BuildManagersOnly();
    // Without a stored acceptance the terms could hold the bar, and the test would no longer be
    // about the progress condition.
    engine::PlayerPrefs::SetInt("isAcceptPrivateKey", 1);
    bool ready = false;
    int ended = 0;
    lobby::LoadingPanel* panel = lobby::LoadingPanel::ShowLoading(10, [&] { return ready; }, {}, [&] { ++ended; });
    ASSERT_NE(panel, nullptr);
    Engine().StepFrames(30);
    EXPECT_NE(TextAt(kPercent), "100%");
    // The condition is captured by reference, so changing the variable is enough: the next frame
    // fills the bar well before its 10 seconds are over.
    ready = true;
    Engine().StepFrames(1);
    EXPECT_EQ(TextAt(kPercent), "100%");
    panel->DoEndLoading();  // already ended: nothing more
    // The end action comes about a second after the bar is full, so 1.2 seconds would also show a
    // second run caused by the extra call above.
    Engine().StepSeconds(1.2);
    EXPECT_EQ(ended, 1);
    Engine().StepSeconds(0.6);
    EXPECT_FALSE(Shown("LoadingPanel"));
}

TEST_F(StartUpTest, TheAutoplayBotAcceptsTheTermsLikeAPlayer) {
    BuildGameScene();
    screens::AutoPlayBot::Options options;
    options.rounds = 1;
    ASSERT_TRUE(screens::AutoPlayBot::Install(options));
    // The test taps nothing itself, so the stored acceptance and the moving bar can only come from
    // the bot.
    Engine().StepSeconds(3);
    EXPECT_TRUE(lobby::WelcomeUICtrl::isAcceptPrivate());
    EXPECT_FALSE(Shown(kTerms));
    EXPECT_NE(TextAt(kPercent), "0%");
}

TEST_F(StartUpTest, InTheLobbyEscapeTogglesTheQuitDialogAndItsSettingsShowFeedback) {
    engine::PlayerPrefs::SetInt("isAcceptPrivateKey", 1);
    StartEngine(0.25);
    BuildGameScene();
    // Ten seconds of bar and one of pause put the lobby at 11, which leaves one second to spare.
    Engine().StepSeconds(12);
    engine::GameObject* lobbyGo = framework::UIManager::Instance()->Find(framework::UIPanelType::LobbyPanel);
    ASSERT_NE(lobbyGo, nullptr);
    // The key goes through the input layer instead of a direct call to QuitPanel, so the lobby's
    // own handling of Escape is tested. Four frames are one second here.
    auto pressEscape = [&] {
        engine::Input::PressKey({engine::Key::Escape});
        Engine().StepFrames(4);
    };
    pressEscape();
    EXPECT_TRUE(Shown("QuitPanel"));
    pressEscape();
    Engine().StepSeconds(0.75);
    EXPECT_FALSE(Shown("QuitPanel"));
    pressEscape();
    EXPECT_TRUE(Shown("QuitPanel"));
    ASSERT_TRUE(Tap("QuitPanel/Content/NoBtn"));
    Engine().StepSeconds(0.75);
    EXPECT_FALSE(Shown("QuitPanel"));

    // The round's settings leave the context at Game; the lobby's top bar opens them as Lobby.
    lobby::SettingPanel::settingType() = lobby::SettingType::Game;
    lobby::TopBar* bar = lobbyGo->GetComponent<lobby::LobbyPanel>()->topBar.Get();
    ASSERT_NE(bar, nullptr);
    bar->OnSettingClick();
    Engine().StepFrames(4);
    EXPECT_TRUE(Shown("SettingPanel/Content/FeedbackButton"));
    EXPECT_FALSE(Shown("SettingPanel/Content/ReturnButton"));
}
