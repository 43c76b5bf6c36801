#pragma once
// Development tool: writes arrays of rows as sheets of one spreadsheet workbook. The workbook is
// written as "<folder><name>.xlsx" (Office Open XML) by CloseExcleSheet. Columns are the row
// type's fields in declaration order (T::Type()); bools become boolean cells, int, float and
// double numbers, texts text cells, anything else (64-bit integers, lists) its JSON text.
#include <filesystem>
#include <string>
#include <vector>

#include "data/ExcelReader/RowType.h"

typedef struct lxw_workbook lxw_workbook;

namespace data {

class CreatExcle {
public:
    // `savePathHeadFix` is the output folder (created when needed).
    CreatExcle(std::filesystem::path savePathHeadFix, std::string currentExcleName);
    ~CreatExcle();
    CreatExcle(const CreatExcle&) = delete;
    CreatExcle& operator=(const CreatExcle&) = delete;

    // Adds one sheet (an empty array adds none); a name already used by this writer gets 1,
    // 2, 3 ... appended. Returns an empty text.
    template <typename T>
    std::string CreatExcleSheet(const std::vector<T>& rows, const std::string& sheetName) {
        std::vector<std::any> items(rows.begin(), rows.end());
        return CreatExcleSheet(T::Type(), items, sheetName);
    }
    // The same for rows held type-erased, described by `type`.
    std::string CreatExcleSheet(const ExcelReader::RowTypeBase& type, const std::vector<std::any>& rows,
                                const std::string& sheetName) {
        CreatHSSFOneSheet(type, rows, sheetName);
        return "";
    }
    // Writes the workbook file and closes it; false when nothing could be written.
    bool CloseExcleSheet();

    const std::vector<std::string>& pushedSheetName() const { return pushedSheetName_; }
    std::filesystem::path WorkbookPath() const { return savePathHeadFix_ / (currentExcleName_ + ".xlsx"); }

    // Adds the sheet: "success", or " currentParst == null || currentParst.Length == 0" for an
    // empty array.
    std::string CreatHSSFOneSheet(const ExcelReader::RowTypeBase& type, const std::vector<std::any>& rows,
                                  const std::string& sheetName);

private:
    std::string FreeSheetName(const std::string& wanted) const;

    std::filesystem::path savePathHeadFix_;
    std::string currentExcleName_;
    std::vector<std::string> pushedSheetName_;
    lxw_workbook* currentOnlyHSSFWorkbook_ = nullptr;
};

}  // namespace data
