/*
 * Decodes binary workbooks into typed rows or key/value tables as the XML description directs.
 * ReadTable answers from the parsed cache when it can; otherwise SheetBytes supplies the sheet's
 * bytes, loading and splitting the workbook if they are not cached, and ReadRows or ReadVertical
 * decodes them. InitConfig must run first, as it sets the loaders and empties both caches.
 * Decoding errors travel as exceptions up to the method that started the decoding, which reports
 * them and returns false, so the caller of the public methods gets a null pointer or nullopt.
 */
#include "data/ExcelReader/TableDataMannager.h"

#include <exception>
#include <stdexcept>

#include "data/ClientServerLib/ByteReader.h"
#include "data/ClientServerLib/StringHelper.h"
#include "data/ExcelReader/ExcelTools.h"

namespace ExcelReader {
namespace {
using ClientServerLib::ByteReader;
using ClientServerLib::StringHelper;

// A row that cannot be read; the message is reported and the sheet yields no table.
class RowFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string CacheKey(const std::string& workbook, const std::string& sheet) { return workbook + "_" + sheet; }

// Reads an int length and then that many raw bytes. A length of 5 with 3 bytes left throws instead
// of reading short, and the message gives the position of the length prefix.
std::string StrictString(ByteReader& reader) {
    const size_t start = reader.ReadPos();
    const int32_t length = reader.ReadInt();
    if (length < 0 || static_cast<size_t>(length) > reader.Remaining())
        throw ClientServerLib::ByteReaderError("string length " + std::to_string(length) + " beyond the end at " +
                                               std::to_string(start));
    return reader.ReadRaw(static_cast<size_t>(length));
}

// T picks the vector alternative of the TableValue, while a single value takes its alternative
// from what read returns. The count matters for arrays alone and must not be negative, because
// reserve would see a huge size.
template <typename T, typename Read>
TableValue ReadBase(int count, bool isArray, Read read) {
    if (!isArray) return TableValue(read());
    std::vector<T> values;
    values.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(read());
    return TableValue(std::move(values));
}

const char* BoolText(bool b) { return b ? "True" : "False"; }
}  // namespace

void TableDataMannager::InitConfig(const std::string& description, ExcelLoader excelLoader, TypeLoader typeLoader,
                                   const std::string& path) {
    // This may throw, so it comes before the loaders and caches are touched. Clearing the caches
    // below ends the life of the row pointers handed out earlier.
    configs_.ReadConfig(description, path);
    excelLoader_ = std::move(excelLoader);
    typeLoader_ = std::move(typeLoader);
    readTableDatas_.clear();
    tableDataCache_.clear();
    initialised_ = true;
}

void TableDataMannager::Report(const std::string& message) const {
    if (OnException) OnException(message);
}

// The rows belong to the cache: the pointer holds until InitConfig runs again or the same sheet is
// decoded as another row type. A vertical sheet has a null rowType and so yields null here.
const std::vector<std::any>* TableDataMannager::ReadRowTable(const std::string& workbook, const std::string& sheet,
                                                             const RowTypeBase& type) {
    const ParsedTable* table = ReadTable(workbook, sheet, &type);
    return table && table->rowType == &type ? &table->rows : nullptr;
}

std::optional<std::map<std::string, TableValue>> TableDataMannager::GetVertTableDatas(const std::string& workbook,
                                                                                       const std::string& sheet) {
    // Passing no row type means a sheet that is not vertical ends as null in ReadTable instead of
    // being decoded.
    const ParsedTable* table = ReadTable(workbook, sheet, nullptr);
    if (!table || table->rowType) return std::nullopt;
    return table->vertical;
}

const TableDataMannager::ParsedTable* TableDataMannager::ReadTable(const std::string& workbook,
                                                                   const std::string& sheet,
                                                                   const RowTypeBase* type) {
    if (!initialised_) {
        Report("Not init TableDataMannager");
        return nullptr;
    }
    const std::string key = CacheKey(workbook, sheet);
    // A cached vertical table serves any caller, a row table just the type it was decoded for.
    // Types are compared by address, so each row type needs one lasting instance. Asking for
    // another type decodes the bytes again and replaces the entry.
    if (auto it = readTableDatas_.find(key); it != readTableDatas_.end() && (!it->second.rowType || it->second.rowType == type))
        return &it->second;

    const std::string* data = SheetBytes(workbook, sheet);
    // A sheet of zero bytes counts as no table, not as a table without rows.
    if (!data || data->empty()) return nullptr;
    const pugi::xml_node element = configs_.SheetNameToTable(workbook, sheet);
    if (!element) return nullptr;

    ParsedTable parsed;
    if (StringHelper::Trim(element.attribute("direction").value()) == "vert") {
        if (!ReadVertical(*data, parsed)) {
            Report("Read table:" + sheet + " data error");
            return nullptr;
        }
    } else {
        if (!type) return nullptr;
        // The name comes from the element, not from the sheet. If sheet "ItemA" belongs to the
        // group of table "Item", this is "Item", the name under which ReadRow finds the columns.
        const std::string tableName = StringHelper::Trim(element.attribute("name").value());
        if (!ReadRows(sheet, *data, tableName, *type, parsed)) return nullptr;
        parsed.rowType = type;
    }
    // Reached after a full decode, so a failed sheet leaves no entry and is tried again on the
    // next request.
    auto& slot = readTableDatas_[key];
    slot = std::move(parsed);
    return &slot;
}

// One load caches every sheet of the workbook, so asking for a second sheet needs no further load.
// A sheet the workbook does not contain is not remembered as missing, and each request for it
// calls the loader again.
const std::string* TableDataMannager::SheetBytes(const std::string& workbook, const std::string& sheet) {
    const std::string key = CacheKey(workbook, sheet);
    if (auto it = tableDataCache_.find(key); it != tableDataCache_.end()) return &it->second;

    std::optional<std::string> blob;
    ++loaderCalls_;
    try {
        if (excelLoader_) blob = excelLoader_(workbook);
    } catch (const std::exception& e) {
        // A throwing loader is reported and then treated like a workbook that does not exist.
        Report(e.what());
        blob.reset();
    }
    if (!blob || blob->empty()) return nullptr;
    if (!CacheWorkbook(workbook, *blob)) return nullptr;
    auto it = tableDataCache_.find(key);
    return it == tableDataCache_.end() ? nullptr : &it->second;
}

// The blob is a byte with the number of sheets, then a name and a data string for each, both
// length-prefixed. Sheets stored before a broken one stay in the cache although the result is
// false.
bool TableDataMannager::CacheWorkbook(const std::string& workbook, const std::string& blob) {
    try {
        ByteReader reader(blob);
        const int sheets = reader.ReadByte();
        for (int i = 0; i < sheets; ++i) {
            std::string name = StrictString(reader);
            std::string data = StrictString(reader);
            tableDataCache_[CacheKey(workbook, name)] = std::move(data);
        }
        return true;
    } catch (const std::exception& e) {
        Report("Read workbook:" + workbook + " data error: " + e.what());
        return false;
    }
}

bool TableDataMannager::ReadRows(const std::string& sheet, const std::string& data, const std::string& tableName,
                                 const RowTypeBase& type, ParsedTable& out) {
    try {
        ByteReader reader(data);
        // There is no row count in the data: rows follow one another until the bytes run out.
        // Leftover bytes too few for a row make the read throw, and the whole sheet is rejected.
        for (int row = 1; reader.Remaining() > 0; ++row) {
            const size_t start = reader.ReadPos();
            out.rows.push_back(ReadRow(reader, type, tableName, row));
            // A table without columns reads rows of no bytes: without this the loop never ends.
            if (reader.ReadPos() == start)
                throw RowFailure("row " + std::to_string(row) + " of " + tableName + " reads no bytes (the table has no columns)");
        }
        return true;
    } catch (const std::exception& e) {
        Report(e.what());
        Report("Read table:" + sheet + " data error");
        out.rows.clear();
        return false;
    }
}

bool TableDataMannager::ReadVertical(const std::string& data, ParsedTable& out) {
    try {
        ByteReader reader(data);
        while (reader.Remaining() > 0) {
            std::string key = StrictString(reader);
            const std::string type = ExcelTools::TypeKeyToType(reader.ReadByte());
            // An unknown type key stores an empty value and consumes no bytes, so the next key is
            // read straight after it. Key 4 gives "int" and reads one int. When a key occurs
            // twice, the later value wins.
            out.vertical[key] = type.empty() ? TableValue{} : ReadValue(reader, type, false, 1, "", 0);
        }
        return true;
    } catch (const std::exception& e) {
        Report(e.what());
        return false;
    }
}

// The bytes carry no column names, so the order of the column elements must match the order in
// which the data was written. Nested tables come back here through ReadValue.
std::any TableDataMannager::ReadRow(ByteReader& reader, const RowTypeBase& type, const std::string& tableName,
                                    int rowNumber) {
    const pugi::xml_node columns = configs_.TypeNameToTable(tableName);
    if (!columns) throw RowFailure("cant load " + tableName + " xml config !!!!!!!");
    std::any row = type.Create();
    int columnNumber = 0;
    for (pugi::xml_node column : columns.children()) {
        // Comments and text between the columns take no bytes and must not shift the column number
        // used in messages.
        if (column.type() != pugi::node_element) continue;
        ++columnNumber;
        const std::string name = column.attribute("name").value();
        const std::string columnType = StringHelper::Trim(column.attribute("type").value());
        const FieldBase* field = type.FindField(name);
        if (!field)
            throw RowFailure("dont find field! field:" + name + "  class:" + type.Name() + "  configType:" + columnType);
        // The presence of the count attribute marks an array; its value is not used. The length is
        // a short stored in front of the elements.
        const bool isArray = static_cast<bool>(column.attribute("count"));
        const int count = isArray ? reader.ReadShort() : 1;
        TableValue value = ReadValue(reader, columnType, isArray, count, column.attribute("enumName").value(), rowNumber);
        if (std::holds_alternative<std::monostate>(value))
            throw RowFailure("read field date error!  field:" + name + "  class:" + type.Name() + "  configType:" +
                             columnType + " row:" + std::to_string(rowNumber) + "  isArray:" + BoolText(isArray) +
                             "  count:" + std::to_string(count));
        // Taken before Assign, which may move the content out of the value and leave nothing to
        // show in the message.
        const std::string text = ValueText(value), kind = ValueTypeName(value);
        if (!field->Assign(row, std::move(value)))
            throw RowFailure("read field date type error  [field:" + name + "] with [class:" + type.Name() +
                             "] at [row:" + std::to_string(rowNumber) + "] [column:" + std::to_string(columnNumber) +
                             "] [value:" + text + "] [valueType:" + kind + "] [fieldType:" + columnType + "] \r\n " +
                             "the value does not fit field " + field->Name() + " of type " + field->ColumnType());
    }
    return row;
}

// An empty result means the value cannot be read, which ReadRow turns into a failure of the row.
TableValue TableDataMannager::ReadValue(ByteReader& reader, const std::string& type, bool isArray, int count,
                                        const std::string& enumName, int rowNumber) {
    if (count < 0) return {};
    if (type == "int") return ReadBase<int32_t>(count, isArray, [&] { return reader.ReadInt(); });
    if (type == "long") return ReadBase<int64_t>(count, isArray, [&] { return reader.ReadLong(); });
    if (type == "float") return ReadBase<float>(count, isArray, [&] { return reader.ReadFloat(); });
    if (type == "double") return ReadBase<double>(count, isArray, [&] { return reader.ReadDouble(); });
    if (type == "bool") return ReadBase<bool>(count, isArray, [&] { return reader.ReadByte() == 1; });
    if (type == "string") return ReadBase<std::string>(count, isArray, [&] { return StrictString(reader); });
    if (type == "enum") {
        // A single enum travels as a plain int, the form that the field's Assign expects for an
        // enum member.
        if (!isArray) return reader.ReadInt();
        if (StringHelper::IsEmpty(enumName)) return {};
        EnumValues values{enumName, {}};
        for (int i = 0; i < count; ++i) values.values.push_back(reader.ReadInt());
        return values;
    }
    // Base types not handled above stop here, so the type loader is asked for table names alone.
    if (StringHelper::IsBaseType(type) || type.empty()) return {};

    // A nested row of another table.
    const RowTypeBase* nested = typeLoader_ ? typeLoader_(type) : nullptr;
    if (!nested) return {};
    NestedRows rows{type, {}, isArray};
    // The type name doubles as the table name, so a nested type needs a table element of the same
    // name. A single nested row arrives with count 1, which gives the one row that storing it
    // requires. The outer row number is passed on for messages.
    for (int i = 0; i < count; ++i) rows.rows.push_back(ReadRow(reader, *nested, type, rowNumber));
    return rows;
}

}  // namespace ExcelReader
