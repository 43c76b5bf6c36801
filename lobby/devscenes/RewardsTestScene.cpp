/*
 * Parses a reward scene's name and option, builds the test layout and prepares the player's record
 * so that the chosen reward can be shown at once. Load parses the text to refuse bad input early,
 * and the registered builder calls Build, which parses it again and stores the choice on the
 * layout's component. Start then opens the reward, and Update keeps the status line in step with
 * the record. The changes are made to the shared RecordManager, not to a copy.
 */
#include "lobby/devscenes/RewardsTestScene.h"

#include <charconv>

#include "data/CashAsset.h"
#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/UiSystem.h"
#include "framework/scheduling/TimeHelper.h"
#include "framework/startup/AppStart.h"
#include "lobby/rewards/AwardPuzzlesPanel.h"
#include "lobby/rewards/FreeBonus.h"
#include "lobby/rewards/UpgradePanel.h"

namespace lobby {

// Splits the text at the first colon and turns the option into one number, whose meaning depends
// on the name: a due flag, a level or a reward. On failure the choice may be partly filled, so
// callers must not use it.
bool RewardsTestScene::Parse(const std::string& scene, Choice& choice, std::string& error) {
    const size_t colon = scene.find(':');
    // Without a colon the count is npos and the whole text becomes the name.
    choice.name = scene.substr(0, colon);
    const std::string option = colon == std::string::npos ? std::string() : scene.substr(colon + 1);
    if (choice.name == "free-bonus") {
        if (!option.empty() && option != "due") {
            error = "free-bonus takes no option or \"due\": " + option;
            return false;
        }
        choice.value = option == "due" ? 1 : 0;
        return true;
    }
    if (choice.name != "level-up" && choice.name != "puzzle-reward") {
        error = "no developer scene named " + choice.name;
        return false;
    }
    // The value when no option is given; for level-up, 0 stands for "the next level" and leaves
    // the record's level alone.
    choice.value = choice.name == "puzzle-reward" ? AwardPuzzlesPanel::kHourlyBonusReward : 0;
    if (option.empty()) return true;
    int number = 0;
    const auto [end, failure] = std::from_chars(option.data(), option.data() + option.size(), number);
    // Level-up starts at 2 because the record is set one level lower, which makes 1 the lowest
    // level written.
    const int low = choice.name == "level-up" ? 2 : 1;
    // Comparing the end pointer refuses trailing text: "12x" parses as 12 but stops before the x.
    // A number too large for int is caught by the error code, and 0 or a negative one by the lower
    // limit.
    if (failure != std::errc() || end != option.data() + option.size() || number < low || number > 1'000'000) {
        error = choice.name + " takes a whole number from " + std::to_string(low) + " to 1000000: " + option;
        return false;
    }
    choice.value = number;
    return true;
}

bool RewardsTestScene::Load(engine::Engine& engine, const std::string& scene, std::string& error) {
    Choice choice;
    if (!Parse(scene, choice, error)) return false;
    // The scene text is captured by value and parsed again in Build, which lets Build be called
    // directly with the same text.
    engine.RegisterScene(choice.name, [scene] { Build(scene); });
    engine.LoadScene(choice.name);
    return true;
}

// Returns false, with the reason logged, for bad text, a missing layout or a layout whose root
// lacks this component. The text is checked before the managers start, so bad input changes
// nothing.
bool RewardsTestScene::Build(const std::string& scene) {
    Choice choice;
    std::string error;
    if (!Parse(scene, choice, error)) {
        engine::Log::Error(error);
        return false;
    }
    framework::AppStart::StartManagersNow();
    engine::UiSystem::Install();
    engine::GameObject* canvas = engine::Layout::Instantiate(kLayout, nullptr);
    auto* self = canvas ? canvas->GetComponent<RewardsTestScene>() : nullptr;
    if (!self) {
        engine::Log::Error("The rewards test scene layout " + kLayout + " is missing");
        return false;
    }
    // Start reads this choice, so it has to be stored before Start runs.
    self->choice_ = choice;
    return true;
}

// The status is drawn after Open, so the first line already shows the changes that Open made to
// the record.
void RewardsTestScene::Start() {
    if (engine::GameObject* node = gameObject()->Find("Status/Text")) status_ = node->GetComponent<engine::Text>();
    Open(choice_);
    ShowStatus();
}

void RewardsTestScene::Open(const Choice& choice) {
    data::RecordManager& record = data::RecordManager::Instance();
    if (choice.name == "free-bonus") {
        // The saved time is set one second in the past, which makes the bonus due already when the
        // widget loads.
        if (choice.value == 1)
            framework::TimeHelper::SaveTime(framework::TimeHelper::KeyOf(framework::TimeHelperType::Free_Bonus),
                                            FreeBonus::Now().AddSeconds(-1));
        // Open is static and has no object of its own to search from, so these are absolute scene
        // paths; they depend on the layout's root being named Canvas.
        engine::GameObject* holder = engine::GameObject::FindInScenes("/Canvas/FreeBonusHolder");
        engine::GameObject* chips = engine::GameObject::FindInScenes("/Canvas/ChipsCounter/Icon");
        FreeBonus::Load(holder, chips ? &chips->Rect() : nullptr);
    } else if (choice.name == "level-up") {
        // A full level bar one level below the chosen one.
        if (choice.value > 0) record.m_kCashAsset.PlayerLevel = choice.value - 1;
        // For "level-up:5" the level is now 4, and with no option it is unchanged. Both experience
        // counters are filled before the popup is tried.
        record.m_kCashAsset.PlayerExp = data::CashAsset::kMaxCount;
        record.m_kCashAsset.playBingoRoundTimesForEXP = data::CashAsset::kMaxCount;
        UpgradePanel::TryOpenPanel([] { engine::Log::Info("Level-up popup closed"); });
    } else {
        // The record is changed before the popup opens. The hourly bonus reward raises the
        // free-bonus amount by 1; another N, say 50, adds 50 chips.
        if (choice.value == AwardPuzzlesPanel::kHourlyBonusReward)
            record.SetAward_Chips_Amount(record.Award_Chips_Amount() + 1);
        else
            record.AddChips(choice.value, false);
        AwardPuzzlesPanel::OpenAwardPuzzlesPanel(choice.value, [] { engine::Log::Info("Puzzle reward collected"); });
    }
}

void RewardsTestScene::Update() { ShowStatus(); }

// Runs every frame, so it compares the three values with those last drawn and rewrites the texts
// only on a change. The remembered values start at -1, which makes ordinary values count as
// changed on the first call.
void RewardsTestScene::ShowStatus() {
    engine::Text* status = status_.Get();
    if (!status) return;
    const data::RecordManager& record = data::RecordManager::Instance();
    const int64_t chips = record.m_kCashAsset.Chips;
    const int level = record.m_kCashAsset.PlayerLevel;
    const int amount = record.Award_Chips_Amount();
    if (chips == shownChips_ && level == shownLevel_ && amount == shownAmount_) return;
    shownChips_ = chips;
    shownLevel_ = level;
    shownAmount_ = amount;
    status->SetText("Level " + std::to_string(level) + "     Free bonus " + std::to_string(amount) + " chips");
    // The chips counter is a separate text and is optional; it is refreshed under the same change
    // test as the status line.
    if (engine::GameObject* counter = gameObject()->Find("ChipsCounter/Amount"))
        if (auto* text = counter->GetComponent<engine::Text>()) text->SetText(std::to_string(chips));
}

}  // namespace lobby
