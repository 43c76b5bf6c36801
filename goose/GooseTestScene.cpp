/*
 * Runs the goose game from a bar of developer buttons. Build starts the managers and then creates
 * the layout; the scene component binds its buttons in Start and rewrites the status line at short
 * intervals in Update. The buttons act on the same GooseryManager and panels as the game, so what
 * they change is stored in the real preferences.
 */
#include "goose/GooseTestScene.h"

#include "data/RecordManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "framework/helpers/StringHelper.h"
#include "framework/startup/AppConst.h"
#include "framework/startup/AppStart.h"
#include "goose/GooseEggPanel.h"
#include "goose/GooseryManager.h"
#include "goose/HatchFeedPanel.h"

namespace goose {

namespace {
constexpr float kStatusSeconds = 0.25f;
}

void GooseTestScene::Build(bool findEgg) {
    framework::AppConst::DeveloperTools = true;
    // The managers come up before the layout, because the scene's Start already asks
    // GooseryManager for its state.
    framework::AppStart::StartManagersNow();
    engine::UiSystem::Install();
    engine::GameObject* canvas = engine::Layout::Instantiate(kLayout, nullptr);
    if (!canvas) {
        engine::Log::Error("The goose test scene layout " + kLayout + " is missing");
        return;
    }
    // The flag has to be set before the component's Start reads it.
    if (auto* scene = canvas->GetComponentInChildren<GooseTestScene>(true)) scene->findEggAtStart_ = findEgg;
}

void GooseTestScene::Start() {
    Bind("DevBar/FindEggBtn", &GooseTestScene::FindEgg);
    Bind("DevBar/SunBtn", &GooseTestScene::CollectSun);
    Bind("DevBar/GrassBtn", &GooseTestScene::CollectGrass);
    Bind("DevBar/DayBtn", &GooseTestScene::NextDay);
    Bind("DevBar/OpenBtn", &GooseTestScene::OpenGooseScreen);
    if (engine::GameObject* node = gameObject()->Find("DevBar/Status")) status_ = node->GetComponent<engine::Text>();
    ShowStatus();
    // The found-egg popup takes precedence; otherwise the hatch screen opens if ShowPushStartEgg
    // asks for it.
    if (findEggAtStart_) FindEgg();
    else if (GooseryManager::Instance()->ShowPushStartEgg()) OpenGooseScreen();
}

// A missing button is logged and skipped, so the remaining buttons still work.
void GooseTestScene::Bind(const char* path, void (GooseTestScene::*action)()) {
    engine::GameObject* node = gameObject()->Find(path);
    auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Error(std::string("GooseTestScene: no button ") + path);
        return;
    }
    button->onClick.Add(engine::Delegate<void()>::Bind(this, action));
}

void GooseTestScene::FindEgg() {
    // What the play screen does when a daub finds the egg: the popup, and the goose once it closes.
    GooseEggPanel::OpenPanel(data::ObjectType::Egg, [] { GooseryManager::Instance()->OnGetEggCreat(); });
}

// The setter writes through to the preferences, so the added Sun survives a restart.
void GooseTestScene::CollectSun() { GooseryManager::SetSunAmount(GooseryManager::SunAmount() + 3); }

void GooseTestScene::CollectGrass() { GooseryManager::SetGrassAmount(GooseryManager::GrassAmount() + 5); }

void GooseTestScene::NextDay() {
    auto* manager = GooseryManager::Instance();
    // The offset must move before RollDay, which compares the shifted day with the last one
    // checked. Without a goose only the offset changes.
    manager->SetAdy(manager->ady() + 1);
    manager->RollDay();
}

void GooseTestScene::OpenGooseScreen() { HatchFeedPanel::CheckOpenPanel(true, false); }

void GooseTestScene::Update() {
    // Unscaled time keeps the line refreshing even when game time is slowed or stopped. The
    // quarter second limits how often the text is rebuilt.
    sinceStatus_ += engine::Time::UnscaledDeltaTime();
    if (sinceStatus_ < kStatusSeconds) return;
    sinceStatus_ = 0;
    ShowStatus();
}

void GooseTestScene::ShowStatus() {
    // Nothing is shown when the layout has no status text or the widget is gone.
    engine::Text* text = status_.Get();
    if (!text) return;
    auto* manager = GooseryManager::Instance();
    std::string status = "No goose yet";
    if (const Goose* goose = manager->Goose_ReadOnly()) {
        status = GooseLifeTypeName(goose->gooseLifeType) + ", growth day " + std::to_string(goose->lifecycleDayAmount) +
                 ", care today " + std::to_string(goose->dayHatchCount) + "/3";
        // A mode with neither flag set means the goose needs no rescue, so no frozen note is
        // added.
        if (const auto mode = manager->GetCurrentSaveMode(); mode && (mode->isVideoAds || mode->isCost))
            status += mode->isCost ? ", frozen (purchase)" : ", frozen (video)";
    }
    status += "\nSun " + std::to_string(GooseryManager::SunAmount()) + "   Grass " +
              std::to_string(GooseryManager::GrassAmount()) + "   Gold eggs " +
              std::to_string(GooseryManager::GoldEggAmount()) + "   Chips " +
              framework::StringHelper::FormatCurrency(data::RecordManager::Instance().m_kCashAsset.Chips, false) +
              "\nGoose clock: day +" + std::to_string(manager->ady());
    // An unchanged text is not set again, which spares the widget needless work.
    if (text->GetText() != status) text->SetText(status);
}

}  // namespace goose
