/*
 * Turns type-erased rows into the sheets of one workbook through libxlsxwriter. The first
 * non-empty array opens the workbook, later arrays add to the same handle, and the file is written
 * when CloseExcleSheet or the destructor closes it. On the way to a cell, a field's Get yields a
 * TableValue and WriteCell chooses the cell kind from the alternative it holds. Sheet names are
 * remembered as they are given out, so that a repeated name can be told apart.
 */
#include "data/CreatExcle.h"

#include <xlsxwriter.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace data {
namespace {
using ExcelReader::TableValue;

// Enum arrays lose their enumeration name and keep the numbers, so values 1 and 2 give [1,2].
// Nested rows go through ValueText first and therefore end up as one JSON string, not as an array.
nlohmann::json JsonOf(const TableValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) return nullptr;
            else if constexpr (std::is_same_v<V, ExcelReader::EnumValues>) return v.values;
            else if constexpr (std::is_same_v<V, ExcelReader::NestedRows>) return ExcelReader::ValueText(v);
            else return v;
        },
        value);
}

// A number cell holds a double, which is exact for integers up to 2^53. 64-bit integers therefore
// fall through to the JSON text: 9007199254740993 keeps its last digit as text but would become
// 9007199254740992 as a number.
void WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const TableValue& value) {
    if (const auto* b = std::get_if<bool>(&value)) worksheet_write_boolean(sheet, row, col, *b ? 1 : 0, nullptr);
    else if (const auto* i = std::get_if<int32_t>(&value)) worksheet_write_number(sheet, row, col, *i, nullptr);
    else if (const auto* f = std::get_if<float>(&value)) worksheet_write_number(sheet, row, col, *f, nullptr);
    else if (const auto* d = std::get_if<double>(&value)) worksheet_write_number(sheet, row, col, *d, nullptr);
    else if (const auto* s = std::get_if<std::string>(&value)) worksheet_write_string(sheet, row, col, s->c_str(), nullptr);
    else if (std::holds_alternative<std::monostate>(value)) worksheet_write_string(sheet, row, col, "", nullptr);
    else worksheet_write_string(sheet, row, col, JsonOf(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str(), nullptr);
}
}  // namespace

CreatExcle::CreatExcle(std::filesystem::path savePathHeadFix, std::string currentExcleName)
    : savePathHeadFix_(std::move(savePathHeadFix)), currentExcleName_(std::move(currentExcleName)) {}

CreatExcle::~CreatExcle() {
    // Sheets added without a final CloseExcleSheet still reach the disk here. After an explicit
    // close the handle is null, so the workbook is not closed twice.
    if (currentOnlyHSSFWorkbook_) CloseExcleSheet();
}

// With "Item" and "Item1" taken, a wish for "Item" tries "Item1" and returns "Item2".
std::string CreatExcle::FreeSheetName(const std::string& wanted) const {
    const auto taken = [&](const std::string& name) {
        return std::find(pushedSheetName_.begin(), pushedSheetName_.end(), name) != pushedSheetName_.end();
    };
    if (!taken(wanted)) return wanted;
    for (int n = 1;; ++n)
        if (!taken(wanted + std::to_string(n))) return wanted + std::to_string(n);
}

std::string CreatExcle::CreatHSSFOneSheet(const ExcelReader::RowTypeBase& type, const std::vector<std::any>& rows,
                                          const std::string& sheetName) {
    if (rows.empty()) return " currentParst == null || currentParst.Length == 0";
    std::error_code ec;
    // The error_code overload reports a failure through ec instead of throwing a filesystem_error.
    std::filesystem::create_directories(savePathHeadFix_, ec);
    if (!currentOnlyHSSFWorkbook_) {
        currentOnlyHSSFWorkbook_ = workbook_new(WorkbookPath().c_str());
        if (!currentOnlyHSSFWorkbook_) {
            engine::Log::Error("Could not create the workbook " + WorkbookPath().string());
            return "";
        }
    }
    const std::string name = FreeSheetName(sheetName);
    // Recorded before the sheet is added, so the name stays taken even when adding it fails.
    pushedSheetName_.push_back(name);
    lxw_worksheet* sheet = workbook_add_worksheet(currentOnlyHSSFWorkbook_, name.c_str());
    if (!sheet) {
        engine::Log::Error("Could not add the sheet " + name);
        return "";
    }
    const auto& fields = type.Fields();
    for (size_t c = 0; c < fields.size(); ++c)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), fields[c]->Name().c_str(), nullptr);
    // Sheet row 0 holds the field names, so rows[0] lands in sheet row 1.
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < fields.size(); ++c) {
            const TableValue value = fields[c]->Get(rows[r]);
            engine::Log::Info(name + " [" + std::to_string(r + 1) + "," + fields[c]->Name() + "] " + ExcelReader::ValueText(value));
            WriteCell(sheet, static_cast<lxw_row_t>(r + 1), static_cast<lxw_col_t>(c), value);
        }
    }
    return "success";
}

bool CreatExcle::CloseExcleSheet() {
    if (!currentOnlyHSSFWorkbook_) return false;
    const lxw_error error = workbook_close(currentOnlyHSSFWorkbook_);
    // workbook_close frees the workbook even when writing fails. The handle must be dropped before
    // either return, or the destructor would close freed memory.
    currentOnlyHSSFWorkbook_ = nullptr;
    if (error != LXW_NO_ERROR) {
        engine::Log::Error("Could not write " + WorkbookPath().string() + ": " + lxw_strerror(error));
        return false;
    }
    return true;
}

}  // namespace data
