#pragma once
// Reads sheets of the workbook blobs and turns them into row objects, interpreted with the table
// description. Blob layout (little-endian): a 1-byte sheet count, then per sheet an int32-length
// UTF-8 name and int32-length data. Row sheets hold rows back to back (each column one value,
// or an int16 count and that many values when the column has `count`); vertical sheets hold
// key, 1-byte type key and value entries.
//
// Failures while reading never leave the reader: they are reported to OnException (when set)
// and the sheet yields no table (a table without columns, whose rows would read no bytes, is
// such a failure). Errors of the description itself are thrown by InitConfig.
// The game uses one reader for the run (SingleSysObj<TableDataMannager>::I()); tests make their own.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/ExcelReader/ExcelTablesConfig.h"
#include "data/ExcelReader/RowType.h"
#include "data/ExcelReader/TableValue.h"
#include "framework/managers/SingleSysObj.h"

namespace ClientServerLib {
class ByteReader;
}

namespace ExcelReader {

class TableDataMannager : public framework::SingleSysObj<TableDataMannager> {
public:
    // Workbook name -> blob bytes, or nothing when there is no such workbook. May throw; the
    // error is reported and counts as no workbook.
    using ExcelLoader = std::function<std::optional<std::string>(const std::string& workbook)>;
    // Type name of a nested-row column -> its row type. May throw or return null.
    using TypeLoader = std::function<const RowTypeBase*(const std::string& typeName)>;
    using ExceptionHandler = std::function<void(const std::string& message)>;

    ExceptionHandler OnException;

    // Parses the description (throws TableConfigError) and keeps the loaders. `path` only
    // appears in error texts.
    void InitConfig(const std::string& description, ExcelLoader excelLoader, TypeLoader typeLoader,
                    const std::string& path = "");
    // Without a type loader nested-row columns cannot be read.
    void InitConfig(const std::string& description, ExcelLoader excelLoader, const std::string& path = "") {
        InitConfig(description, std::move(excelLoader), TypeLoader{}, path);
    }

    // The rows of sheet T (T's class name) of a workbook for which `filter` holds, in stored
    // order; nothing when the filter is missing or the sheet cannot be read.
    template <typename T>
    std::optional<std::vector<T>> GetTableRowDatas(const std::string& workbook,
                                                   const std::function<bool(const T&)>& filter) {
        return GetTableRowDatas<T>(workbook, T::Type().Name(), filter);
    }
    template <typename T>
    std::optional<std::vector<T>> GetTableRowDatas(const std::string& workbook, const std::string& sheet,
                                                   const std::function<bool(const T&)>& filter) {
        if (!filter) return std::nullopt;
        const std::vector<std::any>* rows = ReadRowTable(workbook, sheet, T::Type());
        if (!rows) return std::nullopt;
        std::vector<T> out;
        for (const std::any& row : *rows)
            if (const T* r = std::any_cast<T>(&row); r && filter(*r)) out.push_back(*r);
        return out;
    }

    // A vertical sheet as key -> value; nothing when it cannot be read or is not vertical.
    std::optional<std::map<std::string, TableValue>> GetVertTableDatas(const std::string& workbook,
                                                                        const std::string& sheet);

    // How many times the workbook loader was asked (tests of the workbook cache).
    int LoaderCalls() const { return loaderCalls_; }

private:
    struct ParsedTable {
        const RowTypeBase* rowType = nullptr;  // null for a vertical table
        std::vector<std::any> rows;
        std::map<std::string, TableValue> vertical;
    };

    const std::vector<std::any>* ReadRowTable(const std::string& workbook, const std::string& sheet,
                                              const RowTypeBase& type);
    const ParsedTable* ReadTable(const std::string& workbook, const std::string& sheet, const RowTypeBase* type);
    const std::string* SheetBytes(const std::string& workbook, const std::string& sheet);
    bool CacheWorkbook(const std::string& workbook, const std::string& blob);
    bool ReadRows(const std::string& sheet, const std::string& data, const std::string& tableName,
                  const RowTypeBase& type, ParsedTable& out);
    bool ReadVertical(const std::string& data, ParsedTable& out);
    std::any ReadRow(ClientServerLib::ByteReader& reader, const RowTypeBase& type, const std::string& tableName,
                     int rowNumber);
    TableValue ReadValue(ClientServerLib::ByteReader& reader, const std::string& type, bool isArray, int count,
                         const std::string& enumName, int rowNumber);
    void Report(const std::string& message) const;

    bool initialised_ = false;
    ExcelLoader excelLoader_;
    TypeLoader typeLoader_;
    ExcelTablesConfig configs_;
    std::map<std::string, ParsedTable> readTableDatas_;
    std::map<std::string, std::string> tableDataCache_;
    int loaderCalls_ = 0;
};

}  // namespace ExcelReader
