#pragma once
// One value read from a workbook sheet: a base value, an array of base values, an enum array
// or nested rows. Row objects are held type-erased in std::any (see RowType.h).
#include <any>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ExcelReader {

// An "enum" array column: the declared enumeration's name and the raw int32 values.
struct EnumValues {
    std::string enumName;
    std::vector<int32_t> values;
};

// A nested row (or rows) of another table, each an std::any holding the row object.
struct NestedRows {
    std::string typeName;
    std::vector<std::any> rows;
    bool isArray = false;
};

using TableValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                                std::vector<bool>, std::vector<int32_t>, std::vector<int64_t>,
                                std::vector<float>, std::vector<double>, std::vector<std::string>,
                                EnumValues, NestedRows>;

// Text form of a value for error reports and diagnostics ("1,2,3" for arrays).
std::string ValueText(const TableValue& value);
// Name of the value's kind ("int", "string[]", "enum[]", ...).
std::string ValueTypeName(const TableValue& value);

}  // namespace ExcelReader
