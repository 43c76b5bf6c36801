/*
 * Turns a TableValue into text for messages: ValueText gives the content and ValueTypeName the
 * kind. Both go by the alternative the variant holds, so both depend on the type list in the
 * header, the first through type tests and the second through the position in a name table.
 */
#include "data/ExcelReader/TableValue.h"

#include <sstream>

namespace ExcelReader {
namespace {
template <typename T>
void Put(std::ostringstream& out, const T& v) {
    if constexpr (std::is_same_v<T, bool>) out << (v ? "true" : "false");
    else out << v;
}
template <typename T>
void PutList(std::ostringstream& out, const std::vector<T>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out << ',';
        // The test is on T because list[i] of a vector<bool> is a proxy object, not a bool.
        if constexpr (std::is_same_v<T, bool>) out << (list[i] ? "true" : "false");
        else out << list[i];
    }
}
}  // namespace

std::string ValueText(const TableValue& value) {
    std::ostringstream out;
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) out << "null";
            else if constexpr (std::is_same_v<V, EnumValues>) PutList(out, v.values);
            else if constexpr (std::is_same_v<V, NestedRows>) out << v.typeName << '[' << v.rows.size() << ']';
            else if constexpr (std::is_same_v<V, std::vector<bool>> || std::is_same_v<V, std::vector<int32_t>> ||
                               std::is_same_v<V, std::vector<int64_t>> || std::is_same_v<V, std::vector<float>> ||
                               std::is_same_v<V, std::vector<double>> || std::is_same_v<V, std::vector<std::string>>)
                PutList(out, v);
            else Put(out, v);
        },
        value);
    return out.str();
}

std::string ValueTypeName(const TableValue& value) {
    // Indexed by value.index(), so the names must stand in the order of the variant's
    // alternatives. The assertion below catches a wrong count but not a wrong order.
    static const char* const names[] = {"null",  "bool",     "int",      "long",     "float",
                                        "double", "string",  "bool[]",   "int[]",    "long[]",
                                        "float[]", "double[]", "string[]", "enum[]", "row"};
    static_assert(std::variant_size_v<TableValue> == std::size(names));
    // Nested rows go by their own row type, such as "Lobby[]" for an array of Lobby rows.
    if (const auto* nested = std::get_if<NestedRows>(&value)) return nested->typeName + (nested->isArray ? "[]" : "");
    return names[value.index()];
}

}  // namespace ExcelReader
