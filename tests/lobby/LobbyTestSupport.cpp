/*
 * Puts a lobby on a headless engine and lets tests drive it through record edits, hand-answered
 * purchases, taps and lookups by node path. SetUp works in a fixed order: layers, managers,
 * record, UI root, and last the purchase store. The lobby itself opens later, in OpenLobby, so a
 * test can set level and chips first.
 */
#include "tests/lobby/LobbyTestSupport.h"

#include <cstdlib>
#include <filesystem>

#include "data/RecordManager.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/managers/MessageCenter.h"
#include "framework/startup/AppConst.h"
#include "framework/startup/AppStart.h"
#include "goose/HatchFeedPanel.h"
#include "lobby/main/LobbyPanel.h"
#include "lobby/shop/ShopPanel.h"
#include "screens/dev/PlayEntry.h"
#include "services/InAppPurchManager.h"
#include "tests/support/SuiteLayers.h"

namespace lobby_test {

// The order leaves the list before its callback runs, so a callback that buys again can append to
// the list. The no-buyer way turns the id into a number, so it needs a numeric id.
void HandStore::Answer(bool ok) {
    ASSERT_FALSE(orders.empty());
    Order order = std::move(orders.front());
    orders.erase(orders.begin());
    if (!order.callback(ok, order.id) && ok) services::InAppPurchManager::Instance()->PurchaseSuccessBack(std::stoi(order.id));
}

void LobbyTest::SetUp() {
    EngineTest::SetUp();
    testing_support::RegisterSuiteLayers();
    framework::AppStart::StartManagersNow();
    // A returning player: the first-run tutorial is over, so its overlays cover no lobby.
    data::RecordManager::Instance().SetKeyValue("guideindexkey", 7);
    screens::PlayEntry::BuildUiRoot();
    auto store = std::make_unique<HandStore>();
    // Taken before the move below hands ownership to the purchase facade.
    store_ = store.get();
    services::InAppPurchManager::Instance()->purchManager = std::move(store);
}

void LobbyTest::TearDown() {
    engine_.reset();
    EngineTest::TearDown();
}

void LobbyTest::SetLevel(int level) { data::RecordManager::Instance().m_kCashAsset.PlayerLevel = level; }

void LobbyTest::SetChips(int64_t chips) {
    auto& record = data::RecordManager::Instance();
    // AddChips takes a difference: from 100 chips, a target of 250 adds 150 and a target of 40
    // adds -60.
    record.AddChips(chips - record.m_kCashAsset.Chips, false);
}

int64_t LobbyTest::Chips() const { return data::RecordManager::Instance().m_kCashAsset.Chips; }

void LobbyTest::OpenLobby() {
    lobby::LobbyPanel::Open();
    Frames(3);
}

void LobbyTest::Tap(const std::string& path) { ASSERT_TRUE(engine::UiTestDriver::Tap(path)) << path; }

engine::GameObject* LobbyTest::Node(const std::string& path) {
    engine::GameObject* canvas = engine::GameObject::FindInScenes("/Canvas");
    // Drops the 7 characters of "Canvas/", so "Canvas/UIRoot/ShopPanel" and "UIRoot/ShopPanel"
    // find the same node.
    const std::string below = path.rfind("Canvas/", 0) == 0 ? path.substr(7) : path;
    return canvas ? canvas->Find(below) : nullptr;
}

bool LobbyTest::Shown(const std::string& path) {
    engine::GameObject* go = Node(path);
    return go && go->ActiveInHierarchy();
}

std::string LobbyTest::TextAt(const std::string& path) {
    engine::GameObject* go = Node(path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "<none>";
}

void LobbyTest::Shot(const std::string& name) {
    const char* folder = std::getenv("QUINDLE_SCREENSHOTS");
    if (!folder || !*folder) return;
    engine::OffscreenRenderer renderer;
    renderer.Render(engine::UiSystem::Current()->FrameDrawList());
    renderer.SavePng(std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace lobby_test
