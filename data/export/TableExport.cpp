/*
 * Reads the JSON sources of the shipped tables, checks them and encodes them into the files the
 * game loads. BuildTables drives it: ReadSources turns each JSON row into a std::any through
 * RowFromJson, CheckTables casts the rows back to their row types and looks for broken rules, and
 * then DescribeTables and EncodeRow write the description and the blobs. Problems are collected as
 * text instead of thrown, and an error at one stage keeps the next from starting. The field lists
 * of the row types steer reading, describing and encoding alike, so the three agree on the columns
 * and their order.
 */
#include "data/export/TableExport.h"

#include <cmath>
#include <limits>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "data/CSVManager.h"
#include "data/ClientServerCodes/GooseryConfig.h"
#include "data/ClientServerCodes/PlayerLevelConfig.h"
#include "data/ClientServerCodes/PurchaseConfig.h"
#include "data/ClientServerCodes/StageConfig.h"
#include "data/ClientServerCodes/TipsConfig.h"
#include "data/ClientServerLib/ByteWriter.h"
#include "data/GameMode.h"
#include "engine/FileUtil.h"

namespace TableExport {
namespace {
using ExcelReader::FieldBase;
using ExcelReader::RowTypeBase;
using ExcelReader::TableValue;
using json = nlohmann::ordered_json;
using namespace ClientServerCodes;
using namespace data;

// Writes one column value in the form its variant alternative calls for. A list is an int16 count
// followed by its elements, each written by a recursive call, so the int list {5, 10} becomes the
// short 2 and then the ints 5 and 10. An empty variant writes nothing.
void WriteValue(ClientServerLib::ByteWriter& w, const TableValue& value) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) w.WriteByte(v ? 1 : 0);
            else if constexpr (std::is_same_v<V, int32_t>) w.WriteInt(v);
            else if constexpr (std::is_same_v<V, int64_t>) w.WriteLong(v);
            else if constexpr (std::is_same_v<V, float>) w.WriteFloat(v);
            else if constexpr (std::is_same_v<V, double>) w.WriteDouble(v);
            else if constexpr (std::is_same_v<V, std::string>) w.WriteString(v);
            else if constexpr (std::is_same_v<V, ExcelReader::EnumValues>) {
                // Enum values get the same count prefix as lists, with each value stored as an
                // int.
                w.WriteShort(static_cast<int16_t>(v.values.size()));
                for (int32_t e : v.values) w.WriteInt(e);
            } else if constexpr (std::is_same_v<V, ExcelReader::NestedRows>) {
                (void)v;  // nested rows are not part of the shipped tables
            } else if constexpr (std::is_same_v<V, std::monostate>) {
            } else {
                w.WriteShort(static_cast<int16_t>(v.size()));
                // The explicit value_type matters for bool lists: iterating a std::vector<bool>
                // yields proxy objects, which must become a real bool to select the bool
                // alternative.
                for (const auto& e : v) WriteValue(w, TableValue(typename V::value_type(e)));
            }
        },
        value);
}

// A JSON value as the column's kind; monostate when it does not fit.
TableValue ScalarFromJson(const std::string& type, const json& v) {
    // A number written with a decimal point, such as 5.0, is not an integer to the JSON library
    // and so does not fit an int or long column.
    if (type == "int" && v.is_number_integer()) {
        const int64_t n = v.get<int64_t>();
        if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(n);
    }
    // The parser keeps non-negative integers as unsigned 64-bit, so a value above the int64
    // maximum has to be refused here; reading it as int64 would wrap it to a negative number.
    if (type == "long" && v.is_number_integer() &&
        !(v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())))
        return v.get<int64_t>();
    // The range is tested on the double, before the narrowing to float. Whole numbers are accepted
    // too, so 3 becomes 3.0.
    if (type == "float" && v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max())
        return v.get<float>();
    if (type == "double" && v.is_number()) return v.get<double>();
    if (type == "bool" && v.is_boolean()) return v.get<bool>();
    if (type == "string" && v.is_string()) return v.get<std::string>();
    return {};
}

// Converts a JSON array element by element and gives monostate for the whole list as soon as one
// element does not fit. An empty array gives an empty list, which counts as a valid value and not
// as a mismatch.
template <typename T>
TableValue ListOf(const std::string& type, const json& v) {
    std::vector<T> out;
    for (const json& e : v) {
        TableValue one = ScalarFromJson(type, e);
        if (!std::holds_alternative<T>(one)) return {};
        out.push_back(std::get<T>(one));
    }
    return out;
}

// Picks the element type of an array column from the column's type name. A single value given for
// an array column, or a type name not listed here, gives monostate, which RowFromJson reports as
// an error.
TableValue FromJson(const FieldBase& field, const json& v) {
    const std::string& type = field.ColumnType();
    if (!field.IsArray()) return ScalarFromJson(type, v);
    if (!v.is_array()) return {};
    if (type == "int") return ListOf<int32_t>(type, v);
    if (type == "long") return ListOf<int64_t>(type, v);
    if (type == "float") return ListOf<float>(type, v);
    if (type == "double") return ListOf<double>(type, v);
    if (type == "bool") return ListOf<bool>(type, v);
    if (type == "string") return ListOf<std::string>(type, v);
    return {};
}

// Copies a table's rows out of their std::any wrappers so that the checks can use plain members. A
// table that was not read gives an empty list, and a row holding another type is skipped, because
// the pointer form of any_cast returns null instead of throwing.
template <typename T>
std::vector<T> Typed(const SourceTables& tables) {
    std::vector<T> out;
    if (auto it = tables.rows.find(T::Type().Name()); it != tables.rows.end())
        for (const std::any& row : it->second)
            if (const T* r = std::any_cast<T>(&row)) out.push_back(*r);
    return out;
}

// The modes a stage may have: Classic to FindExport.
bool IsStageMode(const std::string& name) {
    // Converting the mode back must give the same text, so another spelling that the parser might
    // accept is still refused. Max is excluded because it marks the end of the modes and is not
    // one itself.
    const auto mode = ParseGameMode(name);
    return mode && *mode != GameMode::Max && GameModeName(*mode) == name;
}

// Checks each stage by itself and against the row before it, then looks for modes that no stage
// uses. The checks carry on after a failure, so one row can add several messages.
void CheckStages(const std::vector<StageConfig>& stages, std::vector<std::string>& errors) {
    static const std::set<int> kPuzzleSizes = {6, 12, 24, 36, 48, 64};
    std::set<int> ids, modes;
    int previousLevel = 1;
    for (size_t i = 0; i < stages.size(); ++i) {
        const StageConfig& s = stages[i];
        const std::string at = "StageConfig row " + std::to_string(i) + " (id " + std::to_string(s.id) + "): ";
        // A repeated id is reported just as a duplicate. Otherwise the id must equal the row's
        // position: ids 0, 2 give an error for row 1.
        if (!ids.insert(s.id).second) errors.push_back(at + "duplicate stage id");
        else if (s.id != static_cast<int>(i)) errors.push_back(at + "stage ids must run 0, 1, 2 ... in lobby order");
        if (!IsStageMode(s.gametype)) errors.push_back(at + "unknown mode name \"" + s.gametype + "\"");
        else modes.insert(static_cast<int>(*ParseGameMode(s.gametype)));
        // The list texts are split once here, and the comparisons below run only on lists that
        // could be split, so a malformed text does not cause follow-up errors.
        const auto bets = CSVManager::SplitHepler(s.betRange);
        const auto puzzles = CSVManager::SplitHepler(s.puzzlePerCardWithBet);
        if (!bets) errors.push_back(at + "betRange is not a list of integers: \"" + s.betRange + "\"");
        if (!puzzles) errors.push_back(at + "puzzlePerCardWithBet is not a list of integers: \"" + s.puzzlePerCardWithBet + "\"");
        if (!CSVManager::SplitHepler(s.diamodpointsRange))
            errors.push_back(at + "diamodpointsRange is not a list of integers: \"" + s.diamodpointsRange + "\"");
        // Puzzle counts are matched to bets by position, so each bet needs an entry; extra entries
        // are allowed.
        if (bets && puzzles && puzzles->size() < bets->size())
            errors.push_back(at + "puzzlePerCardWithBet is shorter than betRange");
        // Each bet must exceed the one before it: 10, 20, 20 gives one error, for the third entry.
        if (bets)
            for (size_t b = 0; b < bets->size(); ++b)
                if ((*bets)[b] <= 0 || (b > 0 && (*bets)[b] <= (*bets)[b - 1]))
                    errors.push_back(at + "bets per card must be positive and rising");
        for (int size : {s.puzzleSize1, s.puzzleSize2, s.puzzleSize3})
            if (!kPuzzleSizes.count(size)) errors.push_back(at + "puzzle size " + std::to_string(size) + " has no puzzle card");
        // Equal neighbours pass: 1, 1, 3 is accepted, while 1, 3, 2 is reported at the third row.
        // The first stage must unlock at exactly level 1.
        if (s.unlocklevel < previousLevel || (i == 0 && s.unlocklevel != 1))
            errors.push_back(at + "unlock levels must rise from level 1");
        previousLevel = s.unlocklevel;
        if (s.spriteName.empty()) errors.push_back(at + "spriteName is empty");
    }
    // With no stages at all, this loop is what reports the problem, once per mode.
    for (int m = 0; m < static_cast<int>(GameMode::Max); ++m)
        if (!modes.count(m)) errors.push_back("StageConfig: no stage of mode " + GameModeName(static_cast<GameMode>(m)));
}

// The row position is the level, so 101 rows cover levels 0 to 100. Both requirements must grow
// strictly from row to row; an equal value in either one is an error.
void CheckLevels(const std::vector<PlayerLevelConfig>& levels, std::vector<std::string>& errors) {
    if (levels.size() < 101) errors.push_back("PlayerLevelConfig: rows 0 to at least 100 are needed");
    for (size_t i = 0; i < levels.size(); ++i) {
        const PlayerLevelConfig& l = levels[i];
        const std::string at = "PlayerLevelConfig row " + std::to_string(i) + ": ";
        if (l.condition_xp <= 0) errors.push_back(at + "a level must need more than 0 experience");
        if (l.condition_Round <= 0) errors.push_back(at + "a level must need more than 0 rounds");
        if (i > 0 && (l.condition_xp <= levels[i - 1].condition_xp || l.condition_Round <= levels[i - 1].condition_Round))
            errors.push_back(at + "requirements must rise from level to level");
    }
}

void CheckPurchases(const std::vector<PurchaseConfig>& rows, std::vector<std::string>& errors) {
    std::set<int> goods;
    for (const PurchaseConfig& p : rows) {
        const std::string at = "PurchaseConfig ID " + std::to_string(p.ID) + ": ";
        goods.insert(p.ID);
        if (p.ItemType != "Chip" && p.ItemType != "PowerUps") errors.push_back(at + "ItemType must be Chip or PowerUps");
        if (p.BuyType != "Chip" && p.BuyType != "Dollar") errors.push_back(at + "BuyType must be Chip or Dollar");
        if (p.TotalAmount <= 0 || p.CostAmount <= 0) errors.push_back(at + "amount and cost must be positive");
    }
    // Goods ids 1 to 9 must each have a row. Rows with other ids are allowed and get the same
    // checks on their values.
    for (int id = 1; id <= 9; ++id)
        if (!goods.count(id)) errors.push_back("PurchaseConfig: no row for goods id " + std::to_string(id));
}

void CheckTips(const std::vector<TipsConfig>& rows, std::vector<std::string>& errors) {
    std::set<std::string> modes;
    for (const TipsConfig& t : rows) {
        if (!IsStageMode(t.gametype)) errors.push_back("TipsConfig id " + std::to_string(t.id) + ": unknown mode name \"" + t.gametype + "\"");
        if (t.tile.empty() || t.description.empty()) errors.push_back("TipsConfig id " + std::to_string(t.id) + ": empty title or text");
        // An unknown name is stored as well, but it cannot hide a missing mode, because the loop
        // below looks up just the names of real modes.
        modes.insert(t.gametype);
    }
    for (int m = 0; m < static_cast<int>(GameMode::Max); ++m)
        if (!modes.count(GameModeName(static_cast<GameMode>(m))))
            errors.push_back("TipsConfig: no tips for mode " + GameModeName(static_cast<GameMode>(m)));
}

// Rows are compared with the expected stages by position, so their order matters as well as their
// number.
void CheckGoose(const std::vector<GooseryConfig>& rows, std::vector<std::string>& errors) {
    const std::vector<std::string> stages = {"Egg", "Gosling", "Geese"};
    if (rows.size() != stages.size()) errors.push_back("GooseryConfig: one row per goose stage (Egg, Gosling, Geese) is needed");
    // Starting from 0 makes the first LifeCycleMax at least 1. Each later one must be larger than
    // its predecessor, so 10, 10 is reported at the second row.
    int previous = 0;
    // Stops at the shorter of the two lists; surplus or lacking rows are covered by the count
    // error above.
    for (size_t i = 0; i < rows.size() && i < stages.size(); ++i) {
        const std::string at = "GooseryConfig ID " + std::to_string(rows[i].ID) + ": ";
        if (rows[i].GooseLifeType != stages[i]) errors.push_back(at + "expected the stage " + stages[i]);
        if (rows[i].LifeCycleMax <= previous) errors.push_back(at + "LifeCycleMax must rise from stage to stage");
        previous = rows[i].LifeCycleMax;
        if (!CSVManager::SplitHepler(rows[i].cellprogess)) errors.push_back(at + "cellprogess is not a list of integers");
    }
}
}  // namespace

// The list is built on the first call, so it does not depend on the order in which static objects
// of different source files are initialised. Reading, describing and encoding all walk it.
const std::vector<const RowTypeBase*>& ShippedRowTypes() {
    static const std::vector<const RowTypeBase*> types = {&PlayerLevelConfig::Type(), &StageConfig::Type(),
                                                          &GooseryConfig::Type(), &PurchaseConfig::Type(),
                                                          &TipsConfig::Type()};
    return types;
}

std::string DescribeTables(const std::vector<const RowTypeBase*>& types) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("config");
    for (const RowTypeBase* type : types) {
        pugi::xml_node table = root.append_child("table");
        table.append_attribute("name") = type->Name().c_str();
        for (const auto& field : type->Fields()) {
            pugi::xml_node column = table.append_child("column");
            column.append_attribute("name") = field->Name().c_str();
            column.append_attribute("type") = field->ColumnType().c_str();
            // The attribute's presence is what marks an array; the number of elements differs by
            // row and is stored with the data.
            if (field->IsArray()) column.append_attribute("count") = "0";
            if (!field->EnumName().empty()) column.append_attribute("enumName") = field->EnumName().c_str();
        }
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// No column names or types are written, so a reader must walk the same fields in the same order.
// Changing a row type's fields therefore calls for rebuilding both the blob and Config.xml.
std::string EncodeRow(const RowTypeBase& type, const std::any& row) {
    ClientServerLib::ByteWriter w;
    for (const auto& field : type.Fields()) WriteValue(w, field->Get(row));
    return w.Take();
}

// Writes the number of sheets as one byte, then each sheet's name and its encoded rows. The rows
// are binary data held in a std::string and go through the same WriteString as the name.
std::string EncodeWorkbook(const std::vector<std::pair<std::string, std::string>>& sheets) {
    ClientServerLib::ByteWriter w;
    w.WriteByte(static_cast<uint8_t>(sheets.size()));
    for (const auto& [name, data] : sheets) {
        w.WriteString(name);
        w.WriteString(data);
    }
    return w.Take();
}

std::any RowFromJson(const RowTypeBase& type, const json& object, std::string& error) {
    if (!object.is_object()) {
        error = "a row must be a JSON object";
        return {};
    }
    // Unknown names are looked for first, so a misspelt column is reported under the name found in
    // the source and not as a missing column.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!type.FindField(it.key())) {
            error = "unknown column \"" + it.key() + "\"";
            return {};
        }
    std::any row = type.Create();
    for (const auto& field : type.Fields()) {
        const auto it = object.find(field->Name());
        if (it == object.end()) {
            error = "missing column \"" + field->Name() + "\"";
            return {};
        }
        TableValue value = FromJson(*field, *it);
        // Monostate means the JSON value had the wrong kind; Assign can still refuse a value that
        // was converted.
        if (std::holds_alternative<std::monostate>(value) || !field->Assign(row, std::move(value))) {
            error = "column \"" + field->Name() + "\" is not a " + field->ColumnType() + (field->IsArray() ? " list" : "");
            return {};
        }
    }
    return row;
}

// Carries on after a bad file or row, so that one run lists the problems of all the sources.
// Rejected rows are left out of the result, which shifts the positions of those after them.
SourceTables ReadSources(const std::filesystem::path& sourceDir) {
    SourceTables out;
    for (const RowTypeBase* type : ShippedRowTypes()) {
        const auto file = sourceDir / (type->Name() + ".json");
        const auto text = engine::FileUtil::ReadAll(file);
        if (!text) {
            out.errors.push_back(file.string() + ": cannot be read");
            continue;
        }
        // With exceptions turned off, a syntax error gives a discarded value. That is not an
        // array, so the test below catches it too.
        const json rows = json::parse(*text, nullptr, false);
        if (!rows.is_array()) {
            out.errors.push_back(file.string() + ": not a JSON array of rows");
            continue;
        }
        auto& list = out.rows[type->Name()];
        for (size_t i = 0; i < rows.size(); ++i) {
            std::string error;
            std::any row = RowFromJson(*type, rows[i], error);
            if (!row.has_value()) out.errors.push_back(file.string() + " row " + std::to_string(i) + ": " + error);
            else list.push_back(std::move(row));
        }
    }
    return out;
}

// A table without rows is still checked, as an empty list, and is then reported for the rows it
// lacks.
std::vector<std::string> CheckTables(const SourceTables& tables) {
    std::vector<std::string> errors;
    CheckStages(Typed<StageConfig>(tables), errors);
    CheckLevels(Typed<PlayerLevelConfig>(tables), errors);
    CheckPurchases(Typed<PurchaseConfig>(tables), errors);
    CheckTips(Typed<TipsConfig>(tables), errors);
    CheckGoose(Typed<GooseryConfig>(tables), errors);
    return errors;
}

BuildResult BuildTables(const std::filesystem::path& sourceDir) {
    BuildResult result;
    SourceTables sources = ReadSources(sourceDir);
    result.errors = sources.errors;
    // The rules are checked only when reading went without error: a rejected row would shift the
    // later ones and cause misleading messages about ids and order.
    if (result.errors.empty()) result.errors = CheckTables(sources);
    if (!result.errors.empty()) return result;
    result.files["Config.xml"] = DescribeTables(ShippedRowTypes());
    for (const RowTypeBase* type : ShippedRowTypes()) {
        std::string sheet;
        // The encoded rows are simply joined, with no row count or separator between them.
        for (const std::any& row : sources.rows[type->Name()]) sheet += EncodeRow(*type, row);
        result.files[type->Name() + ".bytes"] = EncodeWorkbook({{type->Name(), sheet}});
    }
    return result;
}

}  // namespace TableExport
