/*
 * Indexes the XML description by name, so that a sheet or a type can be resolved to the element
 * that lists its columns. ReadConfig collects tables before groups because a group is resolved
 * through the tables already found. The lookups return light node handles that point into the
 * document kept in doc_.
 */
#include "data/ExcelReader/ExcelTablesConfig.h"

#include <vector>

#include "data/ClientServerLib/StringHelper.h"

namespace ExcelReader {
namespace {
std::vector<pugi::xml_node> ElementsNamed(const pugi::xml_document& doc, const char* name) {
    std::vector<pugi::xml_node> out;
    for (const pugi::xpath_node& n : doc.select_nodes((std::string("//") + name).c_str())) out.push_back(n.node());
    return out;
}
}  // namespace

void ExcelTablesConfig::ReadConfig(const std::string& text, const std::string& path) {
    auto doc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result parsed = doc->load_string(text.c_str());
    // Thrown before the maps are cleared, so malformed XML leaves the previous description in use.
    if (!parsed) throw TableConfigError(path + " is not a valid table description: " + parsed.description());
    sheets_.clear();
    types_.clear();
    excels_.clear();

    for (pugi::xml_node table : ElementsNamed(*doc, "table")) {
        const pugi::xml_attribute name = table.attribute("name");
        if (!name) throw TableConfigError(path + " has table no name attribute!");
        if (types_.count(name.value())) throw TableConfigError(path + " alery has table " + name.value());
        sheets_[name.value()] = table;
        types_[name.value()] = table;
    }
    for (pugi::xml_node group : ElementsNamed(*doc, "tableGroup")) {
        const pugi::xml_attribute name = group.attribute("name");
        if (!name) throw TableConfigError(path + " has TableGroup no name attribute!");
        const auto table = types_.find(name.value());
        if (table == types_.end()) throw TableConfigError(path + "  don't find TableGroup " + name.value() + "!");
        // A sheet name may be an element's text or bare text in the group. A child element with
        // the text " ItemA " in group "Item" maps sheet "ItemA" to the columns of table "Item";
        // blank names are skipped.
        for (pugi::xml_node child : group.children()) {
            const std::string sheet = ClientServerLib::StringHelper::Trim(child.type() == pugi::node_element
                                                                               ? child.text().get()
                                                                               : child.value());
            // The name goes into sheets_ alone, so TypeNameToTable does not find a group's sheets.
            if (!sheet.empty()) sheets_[sheet] = table->second;
        }
    }
    for (pugi::xml_node excel : ElementsNamed(*doc, "excel")) {
        const pugi::xml_attribute name = excel.attribute("name");
        if (!name) throw TableConfigError(path + " has excelNode no name attribute!");
        excels_[name.value()] = excel;
    }
    // The nodes in the maps do not own the tree. Without this the document would be freed on
    // return and leave them dangling.
    doc_ = std::move(doc);
}

pugi::xml_node ExcelTablesConfig::SheetNameToTable(const std::string& workbook, const std::string& sheet) const {
    if (auto it = sheets_.find(sheet); it != sheets_.end()) return it->second;
    if (auto it = excels_.find(workbook); it != excels_.end()) return it->second;
    return {};
}

pugi::xml_node ExcelTablesConfig::TypeNameToTable(const std::string& typeName) const {
    auto it = types_.find(typeName);
    return it == types_.end() ? pugi::xml_node() : it->second;
}

}  // namespace ExcelReader
