// The table reader: an input that starts with '<' is a table description read against the
// shipped workbooks; any other input is a workbook blob read as every shipped table under the
// shipped description. Every real row type is read, and the stage rows are built.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "data/CF_StageConfig.h"
#include "data/ClientServerCodes/GooseryConfig.h"
#include "data/ClientServerCodes/PlayerLevelConfig.h"
#include "data/ClientServerCodes/PurchaseConfig.h"
#include "data/ClientServerCodes/StageConfig.h"
#include "data/ClientServerCodes/TipsConfig.h"
#include "data/ExcelReader/TableDataMannager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
const char* kTableFolder = "resources/GameData/ExcleTable/";

const std::string& ShippedDescription() {
    static const std::string text = fuzz::ReadSourceFile(std::string(kTableFolder) + "Config.xml").value_or("");
    return text;
}

std::optional<std::string> ShippedWorkbook(const std::string& name) {
    static std::map<std::string, std::optional<std::string>> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        // Only plain names: a fuzzed description must not steer the read out of the folder.
        std::optional<std::string> blob;
        if (name.find_first_of("/\\.") == std::string::npos && name.size() < 64)
            blob = fuzz::ReadSourceFile(std::string(kTableFolder) + name + ".bytes");
        it = cache.emplace(name, std::move(blob)).first;
    }
    return it->second;
}

template <typename T>
std::optional<std::vector<T>> Read(ExcelReader::TableDataMannager& tables) {
    return tables.GetTableRowDatas<T>(T::Type().Name(), [](const T&) { return true; });
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string input = fuzz::Text(data, size);
    const bool isDescription = !input.empty() && input[0] == '<';
    ExcelReader::TableDataMannager tables;
    tables.OnException = [](const std::string&) {};
    try {
        tables.InitConfig(
            isDescription ? input : ShippedDescription(),
            [&](const std::string& workbook) -> std::optional<std::string> {
                return isDescription ? ShippedWorkbook(workbook) : std::optional<std::string>(input);
            },
            [](const std::string&) -> const ExcelReader::RowTypeBase* { return nullptr; }, "Fuzz/Config");
    } catch (const ExcelReader::TableConfigError&) {
        return 0;  // a broken description is refused as a whole
    }
    using namespace ClientServerCodes;
    Read<PlayerLevelConfig>(tables);
    Read<GooseryConfig>(tables);
    Read<PurchaseConfig>(tables);
    Read<TipsConfig>(tables);
    if (const auto stages = Read<StageConfig>(tables)) data::CF_StageConfig().Init(*stages);
    return 0;
}
