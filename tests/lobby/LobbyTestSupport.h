#pragma once
// Fixture of the lobby tests: a headless engine with every layer registered, the managers
// started, the UI root built, a fresh record, and a store behind the purchase facade whose
// answers the test gives by hand. With QUINDLE_SCREENSHOTS set to a folder, Shot() saves the
// current frame there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "services/IPurchManager.h"
#include "tests/support/TestEngine.h"

namespace lobby_test {

// Keeps every purchase until the test answers it.
class HandStore : public services::IPurchManager {
public:
    struct Order {
        std::string id;
        BuyCallback callback;
    };
    std::vector<Order> orders;
    void Init() override {}
    void Purch(const std::string& id, BuyCallback callback) override { orders.push_back({id, std::move(callback)}); }
    int GetCost(const std::string&) override { return 0; }
    // Answers the oldest open order as the backend does: a confirmation the buyer does not take
    // goes the no-buyer way.
    void Answer(bool ok);
};

class LobbyTest : public testing_support::EngineTest {
protected:
    static constexpr const char* kLobby = "Canvas/UIRoot/LobbyPanel";
    static constexpr const char* kPager = "Canvas/UIRoot/LobbyPanel/LobbyRoomPage";
    static constexpr const char* kShop = "Canvas/UIRoot/ShopPanel";

    void SetUp() override;
    void TearDown() override;

    // The record's level and chips.
    void SetLevel(int level);
    void SetChips(int64_t chips);
    int64_t Chips() const;
    // Pushes the lobby and runs its first frames.
    void OpenLobby();
    void Step(double seconds) { Engine().StepSeconds(seconds); }
    void Frames(int n) { Engine().StepFrames(n); }
    void Tap(const std::string& path);
    // A node below "Canvas" by path ("UIRoot/LobbyPanel/..."), shown or not; null when missing.
    static engine::GameObject* Node(const std::string& path);
    static bool Shown(const std::string& path);
    static std::string TextAt(const std::string& path);
    void Shot(const std::string& name);

    HandStore* store_ = nullptr;
};

}  // namespace lobby_test
