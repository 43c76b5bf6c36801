#pragma once
// Fixture of the play screen tests: a headless engine stepped in quarter seconds (so that "more
// than 1 s" and "at least 5 s" land on exact frames), every layer registered, the managers
// started, the UI root built and 1000 chips in a fresh record. Rounds start through the
// developer entry, which stakes exactly as the bet screen does.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/GameCore.h"
#include "engine/GameObject.h"
#include "screens/play/GamePanel.h"
#include "screens/play/GameTopBar.h"
#include "services/IPurchManager.h"
#include "tests/support/TestEngine.h"

namespace screens_test {

// A store that confirms every purchase at once.
class ConfirmingStore : public services::IPurchManager {
public:
    std::vector<std::string> bought;
    void Init() override {}
    void Purch(const std::string& id, BuyCallback callback) override {
        bought.push_back(id);
        if (callback) callback(true, id);
    }
    int GetCost(const std::string&) override { return 0; }
};

class PlayScreenTest : public testing_support::EngineTest {
protected:
    static constexpr double kFrame = 0.25;

    void SetUp() override;
    void TearDown() override;

    // Stakes and opens a round of stage 0 and runs its first frames; null when it did not open.
    screens::GamePanel* StartRound(int cards, bool bigCards = true, int stage = 0);
    // Closes the play screen at once (the next round gets a new one).
    void CloseRound();
    screens::GamePanel* Panel() const { return screens::GamePanel::instance.Get(); }
    screens::GameTopBar* Bar() const;
    core::GameCore* Rules() const { return core::GameCore::Instance().get(); }
    screens::GameTopBar::FSM_State State() const;
    double Now() const;
    void Step(int frames = 1);
    // Steps until pred holds; false when it did not within maxSeconds.
    bool StepUntil(const std::function<bool()>& pred, double maxSeconds);
    bool StepUntilState(screens::GameTopBar::FSM_State state, double maxSeconds = 60);
    // A confirming store behind the purchase facade.
    ConfirmingStore& UseConfirmingStore();
    // Taps the centre of a node through the event system.
    void Tap(const engine::GameObject* node);
    int64_t Chips() const;

    ConfirmingStore* store_ = nullptr;
};

}  // namespace screens_test
