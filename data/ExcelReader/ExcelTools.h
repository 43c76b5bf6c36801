#pragma once
// Type keys of vertical sheets.
#include <cstdint>
#include <string>

namespace ExcelReader {

class ExcelTools {
public:
    // 1 "bool", 2 "float", 3 "double", 4 "int", 5 "long", 6 "string"; any other key: empty.
    static std::string TypeKeyToType(uint8_t key);
    // The reverse (0 for a type without a key).
    static uint8_t TypeToTypeKey(const std::string& type);
};

}  // namespace ExcelReader
