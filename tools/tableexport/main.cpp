// quindle-tables [--sources DIR] [--out DIR] [--check] [--xlsx DIR]
// Reads the table sources, checks them, and writes Config.xml and one .bytes workbook per table.
// --check writes nothing and fails when the outputs differ from what the sources give.
// --xlsx also writes each table as a spreadsheet <Name>.xlsx into DIR, for reading.
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/CreatExcle.h"
#include "data/export/TableExport.h"
#include "engine/FileUtil.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    fs::path sources = fs::path(QUINDLE_SOURCE_DIR) / "tools" / "tables";
    fs::path out = fs::path(QUINDLE_SOURCE_DIR) / "resources" / "GameData" / "ExcleTable";
    bool check = false;
    fs::path xlsx;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sources" && i + 1 < argc) sources = argv[++i];
        else if (arg == "--out" && i + 1 < argc) out = argv[++i];
        else if (arg == "--check") check = true;
        else if (arg == "--xlsx" && i + 1 < argc) xlsx = argv[++i];
        else {
            std::fprintf(stderr, "usage: quindle-tables [--sources DIR] [--out DIR] [--check] [--xlsx DIR]\n");
            return 2;
        }
    }
    const TableExport::BuildResult built = TableExport::BuildTables(sources);
    for (const std::string& error : built.errors) std::fprintf(stderr, "quindle-tables: %s\n", error.c_str());
    if (!built.errors.empty()) return 1;

    if (!xlsx.empty()) {
        const TableExport::SourceTables tables = TableExport::ReadSources(sources);
        for (const auto* type : TableExport::ShippedRowTypes()) {
            data::CreatExcle writer(xlsx, type->Name());
            writer.CreatExcleSheet(*type, tables.rows.at(type->Name()), type->Name());
            if (!writer.CloseExcleSheet()) return 1;
            std::printf("wrote %s\n", writer.WorkbookPath().c_str());
        }
    }

    int differing = 0;
    for (const auto& [name, content] : built.files) {
        const fs::path file = out / name;
        const auto current = engine::FileUtil::ReadAll(file);
        if (current && *current == content) continue;
        if (check) {
            std::fprintf(stderr, "quindle-tables: %s is out of date\n", file.c_str());
            ++differing;
        } else if (!engine::FileUtil::WriteAtomically(file, content)) {
            return 1;
        } else {
            std::printf("wrote %s\n", file.c_str());
        }
    }
    return differing ? 1 : 0;
}
