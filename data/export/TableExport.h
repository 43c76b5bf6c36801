#pragma once
// Builds the shipped configuration tables from their readable sources: one JSON array of row
// objects per table (tools/tables/<Name>.json). The result is the table description
// ("Config.xml") and one workbook blob per table ("<Name>.bytes", a single sheet named after
// the table), which the game loads from resources/GameData/ExcleTable/. The sources are checked
// for what the game could not run with before anything is written.
#include <any>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/ExcelReader/RowType.h"

namespace TableExport {

// The five exported row types, in load order.
const std::vector<const ExcelReader::RowTypeBase*>& ShippedRowTypes();

// The XML table description of the given row types: one `table` element each, one child per
// column with its `name`, `type` and, for arrays, `count` (and `enumName`).
std::string DescribeTables(const std::vector<const ExcelReader::RowTypeBase*>& types);

// One row in the sheet encoding: its columns in order, arrays as an int16 count and values.
std::string EncodeRow(const ExcelReader::RowTypeBase& type, const std::any& row);
// A workbook blob of the named sheets, in order.
std::string EncodeWorkbook(const std::vector<std::pair<std::string, std::string>>& sheets);

// A row from a JSON object that names every column exactly once and nothing else. Returns an
// empty std::any and sets `error` when a member is missing, unknown or of the wrong kind.
std::any RowFromJson(const ExcelReader::RowTypeBase& type, const nlohmann::ordered_json& object, std::string& error);

struct SourceTables {
    std::map<std::string, std::vector<std::any>> rows;  // by table name
    std::vector<std::string> errors;
};
// Reads every shipped table's source file from `sourceDir`.
SourceTables ReadSources(const std::filesystem::path& sourceDir);

// What the game could not run with, one line per problem (empty when the tables are sound):
// stage ids duplicated or not 0, 1, 2 ... in order, an unknown mode, a list text that is not
// comma-separated integers, puzzle lists shorter than the bets, a mode without a stage, level
// requirements that are not positive and rising, missing goods, tips or goose stages.
std::vector<std::string> CheckTables(const SourceTables& tables);

struct BuildResult {
    std::map<std::string, std::string> files;  // file name -> content
    std::vector<std::string> errors;
};
// Reads, checks and encodes; `files` is empty when there is any error.
BuildResult BuildTables(const std::filesystem::path& sourceDir);

}  // namespace TableExport
