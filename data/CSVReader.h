#pragma once
// Development tool: reads the text resource "CSV/<name>" as a comma-separated table. Line 0
// holds the column names, line 1 is skipped, line 2 the columns' defaults, lines 3 on the data
// rows (an empty field takes its column's default). The last line is not read. The result maps
// each column name to (value of the "ID" column -> that column's value).
#include <map>
#include <string>

namespace data {

class CSVReader {
public:
    using Table = std::map<std::string, std::map<std::string, std::string>>;
    // False (logged) when the resource is missing, a data line is short of fields or there is
    // no "ID" column; `out` then holds what was read before.
    static bool Load(const std::string& tableName, Table& out);
    static bool Parse(const std::string& text, Table& out);
};

}  // namespace data
