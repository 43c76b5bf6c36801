/*
 * Splits text into lines and fields, holds the rows until every line has passed, then turns them
 * into a map that is looked up by column first. Load only fetches the resource and hands its text
 * to Parse.
 */
#include "data/CSVReader.h"

#include <vector>

#include "data/ClientServerLib/StringHelper.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace data {
namespace {
// Returns at least one part, and keeps empty ones: "a,,b" gives three. Quotes have no special
// meaning.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}
}  // namespace

bool CSVReader::Load(const std::string& tableName, Table& out) {
    const auto text = engine::Resources::LoadText("CSV/" + tableName);
    if (!text) {
        engine::Log::Error("CSVReader: no table CSV/" + tableName);
        return false;
    }
    return Parse(text->Text(), out);
}

bool CSVReader::Parse(const std::string& text, Table& out) {
    out.clear();
    const std::vector<std::string> lines = Split(text, '\n');
    std::vector<std::string> names, defaults;
    std::vector<std::vector<std::string>> rows;
    // A final newline makes an empty last part, which this bound leaves out.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {  // the last line is not read
        std::vector<std::string> fields = Split(lines[i], ',');
        if (i > 0 && fields.size() < names.size()) {
            engine::Log::Error("CSVReader: line " + std::to_string(i) + " has too few fields");
            return false;
        }
        // Surplus fields are cut: with three names, "7,a,b,c" keeps 7, a and b.
        if (i > 0) fields.resize(names.size());
        for (auto& f : fields) f = ClientServerLib::StringHelper::Trim(f);
        if (i == 0) names = fields;
        else if (i == 2) defaults = fields;
        else if (i >= 3) rows.push_back(fields);
    }
    size_t idColumn = names.size();
    for (size_t c = 0; c < names.size(); ++c)
        if (names[c] == "ID") idColumn = c;
    if (idColumn == names.size()) {
        engine::Log::Error("CSVReader: the table has no ID column");
        return false;
    }
    // Defaults are filled in before the ID is used as a key below, so an empty ID takes its
    // default too.
    for (auto& row : rows)
        for (size_t c = 0; c < names.size(); ++c)
            if (row[c].empty() && c < defaults.size()) row[c] = defaults[c];
    // Rows are written in file order, so a repeated ID keeps the last row's values.
    for (size_t c = 0; c < names.size(); ++c)
        for (const auto& row : rows) out[names[c]][row[idColumn]] = row[c];
    return true;
}

}  // namespace data
