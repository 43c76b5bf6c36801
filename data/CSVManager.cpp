/*
 * Loads the exported tables through the shared workbook reader, then builds the stage table and
 * the compiled ones. InitLoadConfig must run before the stage table is built, because that table
 * takes its rows from stageConfigs. Failures are collected in a flag rather than ending Init, so
 * one run logs as many problems as it can.
 */
#include "data/CSVManager.h"

#include <charconv>
#include <stdexcept>

#include "data/ClientServerLib/StringHelper.h"
#include "data/ExcelReader/TableDataMannager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace data {

namespace {
ExcelReader::TableDataMannager& Tables() { return framework::SingleSysObj<ExcelReader::TableDataMannager>::I(); }

// Passed to the reader as a callback. It returns the asset's raw data, whereas the description is
// taken as text.
std::optional<std::string> LoadWorkbook(const std::string& workbook) {
    const auto asset = engine::Resources::LoadText(std::string(CSVManager::pathHead) + workbook);
    if (!asset) return std::nullopt;
    return asset->data;
}

// The game defines no nested row types, so the shipped description uses base types only.
const ExcelReader::RowTypeBase* LoadRowType(const std::string& typeName) {
    // Reached only if a description names a nested type. A throw during InitConfig is caught in
    // InitLoadConfig and becomes a logged failure.
    throw std::runtime_error("no row type ExcelReadCode." + typeName);
}

template <typename T>
bool LoadTable(std::optional<std::vector<T>>& list, std::function<bool(const T&)> filter) {
    // The row type's name picks the table, so type and table names must agree.
    list = Tables().GetTableRowDatas<T>(T::Type().Name(), filter);
    if (!list) engine::Log::Error(std::string("Table ") + CSVManager::pathHead + T::Type().Name() + " is missing or unreadable");
    return list.has_value();
}
}  // namespace

CSVManager& CSVManager::Instance() { return engine::Engine::Local<CSVManager>(); }

bool CSVManager::Init() {
    bool ok = InitLoadConfig();
    // Starting from a fresh table drops old stages even when stageConfigs is empty and Init below
    // is skipped.
    CSVStageConfig = CF_StageConfig();
    if (stageConfigs && !CSVStageConfig.Init(*stageConfigs)) ok = false;
    CSVAchievement.Init();
    CSVRankAwardDaily.Init();
    CSVRankAwardWeekly.Init();
    CSVRankAwardMonthly.Init();
    CSVSkinShop.Init();
    CSVKeysShop.Init();
    CSVChipsShop.Init();
    CSVCoinShop.Init();
    return ok;
}

bool CSVManager::InitLoadConfig() {
    using namespace ClientServerCodes;
    // Clearing all five first means an early return leaves no rows from an earlier load.
    playerLevelConfigs.reset();
    stageConfigs.reset();
    gooseryConfigs.reset();
    purchaseConfigs.reset();
    tipsConfigs.reset();

    const auto description = engine::Resources::LoadText(configXML);
    if (!description) {
        engine::Log::Error(std::string("Table description ") + configXML + " is missing");
        return false;
    }
    auto& tables = Tables();
    // Set before InitConfig so that errors the reader reports from here on reach the log.
    tables.OnException = [](const std::string& message) { engine::Log::Error(message); };
    try {
        tables.InitConfig(description->Text(), LoadWorkbook, LoadRowType, configXML);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Table description is broken: ") + e.what());
        return false;
    }
    bool ok = LoadTable<PlayerLevelConfig>(playerLevelConfigs, [](const PlayerLevelConfig&) { return true; });
    // Using &= instead of && makes every table load even after one has failed. The filter accepts
    // only stage rows with a gametype.
    ok &= LoadTable<StageConfig>(stageConfigs, [](const StageConfig& s) { return !s.gametype.empty(); });
    ok &= LoadTable<GooseryConfig>(gooseryConfigs, [](const GooseryConfig&) { return true; });
    ok &= LoadTable<PurchaseConfig>(purchaseConfigs, [](const PurchaseConfig&) { return true; });
    ok &= LoadTable<TipsConfig>(tipsConfigs, [](const TipsConfig&) { return true; });
    return ok;
}

std::optional<std::vector<int>> CSVManager::SplitHepler(std::string_view text) {
    std::vector<int> out;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string part = ClientServerLib::StringHelper::Trim(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        int value = 0;
        const char* first = part.data();
        // from_chars does not accept a leading plus, so it is stepped over: "+5" gives 5.
        if (!part.empty() && part.front() == '+') ++first;
        const auto [end, ec] = std::from_chars(first, part.data() + part.size(), value);
        // Parsing must end exactly at the end of the part. "12x" stops at the x and is refused, as
        // is a value too large for int.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
        out.push_back(value);
        if (comma == std::string_view::npos) return out;
        start = comma + 1;
    }
}

}  // namespace data
