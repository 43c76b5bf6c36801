#pragma once
// The table description: an XML text listing each table's columns. `table` elements (columns
// as children, optional direction="vert"), `tableGroup` elements (further sheets sharing a
// table's columns) and `excel` elements (a workbook whose sheets default to the table of the
// workbook's name) are found anywhere in the document, in document order.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <pugixml.hpp>

namespace ExcelReader {

class TableConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ExcelTablesConfig {
public:
    // Parses the description. Throws TableConfigError with the path in the text when the XML
    // is malformed, an element lacks its name, a table is declared twice or a group names an
    // unknown table.
    void ReadConfig(const std::string& text, const std::string& path);

    // The element describing a sheet: its own sheet entry first, else the workbook's `excel`
    // element (whose name is then the table's name). Empty node when none.
    pugi::xml_node SheetNameToTable(const std::string& workbook, const std::string& sheet) const;
    pugi::xml_node TypeNameToTable(const std::string& typeName) const;

private:
    std::shared_ptr<pugi::xml_document> doc_;
    std::map<std::string, pugi::xml_node> sheets_, types_, excels_;
};

}  // namespace ExcelReader
