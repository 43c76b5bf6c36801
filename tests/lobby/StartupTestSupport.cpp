/*
 * Runs a test game on an engine that is replaced on request, and reads or taps its UI by paths
 * relative to the UI root. A scene builder has to run after each engine start, before the path
 * helpers have nodes to find.
 */
#include "tests/lobby/StartupTestSupport.h"

#include "data/RecordManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/startup/AppConst.h"
#include "framework/startup/AppStart.h"
#include "lobby/settings/QuitPanel.h"
#include "lobby/settings/RatePanel.h"
#include "screens/dev/AutoPlayBot.h"
#include "screens/dev/PlayEntry.h"
#include "tests/support/SuiteLayers.h"

namespace lobby_test {

void GameTest::SetUp() {
    EngineTest::SetUp();
    StartEngine(frameSeconds_);
}

void GameTest::TearDown() {
    engine_.reset();
    EngineTest::TearDown();
}

// The old engine is reset first because a plain assignment would construct the new one while the
// old still existed. The step is stored, so a restart can pass frameSeconds_ to keep the same
// rate.
void GameTest::StartEngine(double frameSeconds) {
    frameSeconds_ = frameSeconds;
    engine_.reset();
    engine::EngineOptions options = MakeOptions();
    options.frameStep = frameSeconds;
    engine_ = std::make_unique<engine::Engine>(options);
    testing_support::RegisterSuiteLayers();
}

void GameTest::BuildGameScene() {
    screens::PlayEntry::BuildUiRoot();
    engine::GameObject::Create("AppStart")->AddComponent<framework::AppStart>();
}

void GameTest::BuildManagersOnly() {
    screens::PlayEntry::BuildUiRoot();
    framework::AppStart::StartManagersNow();
    Engine().StepFrames(1);
}

// A missing node, a node without Text and an empty text all give "".
std::string GameTest::TextAt(const std::string& path) {
    engine::GameObject* node = engine::UiTestDriver::Find("Canvas/UIRoot/" + path);
    const engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "";
}

bool GameTest::Shown(const std::string& path) { return engine::UiTestDriver::Find("Canvas/UIRoot/" + path) != nullptr; }

bool GameTest::Tap(const std::string& path) { return engine::UiTestDriver::Tap("Canvas/UIRoot/" + path); }

}  // namespace lobby_test
