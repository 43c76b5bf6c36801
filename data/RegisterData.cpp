/*
 * Hands the framework callbacks for loading the record, tables and settings at start-up and for
 * answering questions about the game, so the managers are first touched when a callback runs, not
 * while RegisterData does.
 */
#include "data/RegisterData.h"

#include "data/CSVManager.h"
#include "data/JsonToExcleTest.h"
#include "data/RecordManager.h"
#include "engine/ComponentRegistry.h"
#include "framework/panels/UT_Helper.h"
#include "framework/startup/AppStart.h"

namespace data {
namespace {
using framework::AppStart;
using framework::StartStep;

void RegisterStartSteps() {
    AppStart::SetInitStep(StartStep::RecordManager_Init, [] { RecordManager::Instance().Init(); });
    AppStart::SetInitStep(StartStep::CSVManager_Init, [] {
        if (!CSVManager::Instance().Init())
            AppStart::StopStartUp("the configuration tables under resources/GameData/ExcleTable could not be loaded "
                                  "(see the lines above); rebuild them with quindle-tables");
    });
    AppStart::SetInitStep(StartStep::RecordManager_ReadConfig, [] { RecordManager::Instance().ReadConfig(); });
}

void ProvideGameFacts() {
    auto& facts = framework::UT_Helper::Facts();
    // An unknown stage id gives nullopt, which callers can tell apart from a real stage whose
    // unlock level is 0.
    facts.Stage = [](int stageId) -> std::optional<framework::UT_Helper::StageFacts> {
        const auto* entry = CSVManager::Instance().CSVStageConfig.GetEntryPtr(stageId);
        if (!entry) return std::nullopt;
        return framework::UT_Helper::StageFacts{entry->unlocklevel, entry->spriteName};
    };
    // Read from the record on each call, so a level-up shows in the next answer.
    facts.PlayerLevel = [] { return RecordManager::Instance().m_kCashAsset.PlayerLevel; };
    // Each pair is (rounds, experience) in table order; a row asking 20 rounds and 500 experience
    // becomes {20.0f, 500.0f}. The list is built anew per call and is empty while the table
    // pointer is null.
    facts.LevelConditions = [] {
        std::vector<std::pair<float, float>> rows;
        if (CSVManager::Instance().playerLevelConfigs)
            for (const auto& row : *CSVManager::Instance().playerLevelConfigs)
                rows.emplace_back(static_cast<float>(row.condition_Round), static_cast<float>(row.condition_xp));
        return rows;
    };
    facts.GetKeyValue = [](const std::string& key) { return RecordManager::Instance().GetKeyValue(key); };
}
}  // namespace

void RegisterData() {
    engine::ComponentRegistry::Register<JsonToExcleTest>("JsonToExcleTest");
    RegisterStartSteps();
    ProvideGameFacts();
}

}  // namespace data
