/*
 * Answers whether a text is one of ten fixed type words by a linear search of a constant table, so
 * "int" is found while "Int" or " int" is not.
 */
#pragma once
// Basic type names for code generation.
#include <algorithm>
#include <array>
#include <string>

namespace framework {

class SampleCodeTools {
public:
    static inline const std::array<std::string, 10> baseComnonTypes = {"float", "double", "char",   "byte", "short",
                                                                        "int",   "long",   "string", "enum", "bool"};
    // Exact and case-sensitive.
    static bool IsBaseType(const std::string& type) {
        return std::find(baseComnonTypes.begin(), baseComnonTypes.end(), type) != baseComnonTypes.end();
    }
};

}  // namespace framework
