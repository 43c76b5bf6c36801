/*
 * Drives the play screen for the tests on virtual time: SetUp builds an engine with a fixed frame
 * step, and time moves on only as the step helpers run frames. The waiting helpers poll a
 * condition between single frames, while the accessors look the panel and its bar up afresh on
 * each call.
 */
#include "tests/screens/PlayScreenSupport.h"

#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/startup/AppStart.h"
#include "screens/dev/AutoPlayBot.h"
#include "screens/dev/DevRoundStarter.h"
#include "screens/dev/PlayEntry.h"
#include "services/InAppPurchManager.h"
#include "tests/support/SuiteLayers.h"

namespace screens_test {

void PlayScreenTest::SetUp() {
    EngineTest::SetUp();
    // Without this reset the old engine would still be alive while make_unique builds the new one.
    engine_.reset();
    engine::EngineOptions options = MakeOptions();
    options.frameStep = kFrame;
    engine_ = std::make_unique<engine::Engine>(options);
    testing_support::RegisterSuiteLayers();
    framework::AppStart::StartManagersNow();
    screens::PlayEntry::BuildUiRoot();
    // AddChips takes a difference, so a record holding 300 chips gets 700.
    data::RecordManager::Instance().AddChips(1000 - data::RecordManager::Instance().m_kCashAsset.Chips, false);
}

void PlayScreenTest::TearDown() {
    engine_.reset();
    EngineTest::TearDown();
}

screens::GamePanel* PlayScreenTest::StartRound(int cards, bool bigCards, int stage) {
    data::RecordManager::Instance().SetCardSizeMode(bigCards);
    if (!screens::DevRoundStarter::StartRound({stage, cards, {}})) return nullptr;
    Step(2);
    return Panel();
}

void PlayScreenTest::CloseRound() {
    framework::UIManager::Instance()->CloseQuick(framework::UIPanelType::GamePanelNomal);
    Step();
}

screens::GameTopBar* PlayScreenTest::Bar() const { return Panel() ? Panel()->gameTopBar.Get() : nullptr; }

// Without a bar this gives States_None, so a wait can poll before the panel exists.
screens::GameTopBar::FSM_State PlayScreenTest::State() const {
    return Bar() ? Bar()->currentState : screens::GameTopBar::FSM_State::States_None;
}

double PlayScreenTest::Now() const { return engine::Time::RealtimeSinceStartup(); }

void PlayScreenTest::Step(int frames) { engine_->StepFrames(frames); }

// The condition is tested before the first step, so one that already holds costs no frame. The
// limit is strict: with 1 second and frames of 0.25, the last test comes at 1.25.
bool PlayScreenTest::StepUntil(const std::function<bool()>& pred, double maxSeconds) {
    const double until = Now() + maxSeconds;
    while (!pred()) {
        if (Now() > until) return false;
        Step();
    }
    return true;
}

bool PlayScreenTest::StepUntilState(screens::GameTopBar::FSM_State state, double maxSeconds) {
    return StepUntil([&] { return State() == state; }, maxSeconds);
}

ConfirmingStore& PlayScreenTest::UseConfirmingStore() {
    auto store = std::make_unique<ConfirmingStore>();
    // Taken before the move below empties store.
    store_ = store.get();
    services::InAppPurchManager::Instance()->purchManager = std::move(store);
    return *store_;
}

void PlayScreenTest::Tap(const engine::GameObject* node) {
    // A failed assertion leaves only Tap; the calling test runs on.
    ASSERT_TRUE(node);
    engine::UiSystem::UpdateCanvases();
    engine::UiTestDriver::TapAt(engine::UiTestDriver::CentreOf(*node));
}

int64_t PlayScreenTest::Chips() const { return data::RecordManager::Instance().m_kCashAsset.Chips; }

}  // namespace screens_test
