/*
 * Maps type names to byte keys and back by their position in one array, where slot 0 is the empty
 * name.
 */
#include "data/ExcelReader/ExcelTools.h"

#include <array>

namespace ExcelReader {
namespace {
constexpr std::array<const char*, 7> kTypes = {"", "bool", "float", "double", "int", "long", "string"};
}

std::string ExcelTools::TypeKeyToType(uint8_t key) { return key < kTypes.size() ? kTypes[key] : ""; }

uint8_t ExcelTools::TypeToTypeKey(const std::string& type) {
    for (uint8_t k = 1; k < kTypes.size(); ++k)
        if (type == kTypes[k]) return k;
    return 0;
}

}  // namespace ExcelReader
