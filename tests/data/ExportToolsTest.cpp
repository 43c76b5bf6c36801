// Development export tools: the spreadsheet writer, the lobby JSON converter and the CSV reader.
#include <gtest/gtest.h>

#include <cstdio>

#include "data/CSVReader.h"
#include "data/CreatExcle.h"
#include "data/JsonToExcleTest.h"
#include "data/Lobby.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/support/TestEngine.h"

namespace {
namespace fs = std::filesystem;
using namespace data;

// The text of one part of an .xlsx file, or nothing when unzip is not at hand.
std::optional<std::string> XlsxPart(const fs::path& file, const char* part) {
    const std::string command = "unzip -p '" + file.string() + "' " + part + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string text;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) text.append(buf, n);
    // popen starts a shell, which succeeds even when unzip is missing. The failure shows up here
    // as a non-zero exit status, as does a part that the archive lacks.
    if (pclose(pipe) != 0) return std::nullopt;
    return text;
}

TEST(CreatExcle, RepeatedSheetNamesAreNumberedAndRowsAreWritten) {
    testing_support::TempDir dir;
    CreatExcle writer(dir.Path() / "out", "LobbyItemBuff");
    const std::vector<Lobby> lobbies = {{"Sunny Meadow", "L", true, 2, 7}, {"Harbour", "S", false, 0, 3}};
    // An empty row list is refused with this text as the return value, and it takes no sheet name,
    // so the first real sheet below is still plain LobbyItem.
    EXPECT_EQ(writer.CreatHSSFOneSheet(Lobby::Type(), {}, "LobbyItem"),
              " currentParst == null || currentParst.Length == 0");
    EXPECT_TRUE(writer.pushedSheetName().empty());
    writer.CreatExcleSheet(lobbies, "LobbyItem");
    writer.CreatExcleSheet(lobbies, "LobbyItem");
    writer.CreatExcleSheet(lobbies, "LobbyItem");
    EXPECT_EQ(writer.pushedSheetName(), (std::vector<std::string>{"LobbyItem", "LobbyItem1", "LobbyItem2"}));
    // The file is inspected only after closing, which is when the finished workbook must be on
    // disk.
    ASSERT_TRUE(writer.CloseExcleSheet());

    const fs::path file = dir.Path() / "out" / "LobbyItemBuff.xlsx";
    const auto bytes = engine::FileUtil::ReadAll(file);
    ASSERT_TRUE(bytes);
    // An .xlsx file is a zip archive and starts with PK, so this check works without unzip.
    EXPECT_EQ(bytes->substr(0, 2), "PK");
    const auto workbook = XlsxPart(file, "xl/workbook.xml");
    const auto strings = XlsxPart(file, "xl/sharedStrings.xml");
    // The skip comes after the name and signature checks, so those still count on a machine
    // without unzip.
    if (!workbook || !strings) GTEST_SKIP() << "no unzip to look inside";
    EXPECT_NE(workbook->find("name=\"LobbyItem2\""), std::string::npos);
    for (const char* text : {"Name", "Size", "IsNew", "VIPTier", "Level", "Sunny Meadow"})
        EXPECT_NE(strings->find(text), std::string::npos) << text;
    const auto sheet = XlsxPart(file, "xl/worksheets/sheet1.xml");
    // unzip has worked by now, so a missing sheet is a real failure and not a reason to skip.
    ASSERT_TRUE(sheet);
    EXPECT_NE(sheet->find("t=\"b\""), std::string::npos) << "IsNew is a boolean cell";
    // The 7 is the Level of Sunny Meadow. Numbers stand in the sheet itself, while the texts
    // checked above are in the shared strings.
    EXPECT_NE(sheet->find("<v>7</v>"), std::string::npos) << "Level is a number cell";
}

class JsonToExcleTestTest : public testing_support::EngineTest {};

TEST_F(JsonToExcleTestTest, ConvertsTheLobbyListWhenItsLayoutStarts) {
    auto* tool = engine::GameObject::Create("Exporter")->AddComponent<JsonToExcleTest>();
    // Set before the first frame, because the conversion runs in that frame. The second entry
    // lacks Size and has a text as Level, yet it still counts as a lobby.
    tool->json = R"([{"Name":"A","Size":"L","IsNew":true,"VIPTier":1,"Level":2},{"Name":"B","Level":"bad"}])";
    engine::LogCapture log;
    Engine().StepFrames(1);
    EXPECT_TRUE(log.Contains("lobbies: 2  pathAim: "));
    EXPECT_TRUE(fs::exists(DataDir() / "ExcleManager" / "ExcelTable" / "LobbyItemBuff.xlsx"));
}

TEST(CSVReader, ReadsNamesDefaultsAndRowsByID) {
    CSVReader::Table table;
    // The lines are column names, types, defaults and then data. Row 3 has no newline after it and
    // is dropped.
    ASSERT_TRUE(CSVReader::Parse("ID,Name,Price\nint,string,int\n0,none,5\n1,Apple,\n2, Pear ,7\n3,Lost,9", table));
    EXPECT_EQ(table["Name"]["1"], "Apple");
    EXPECT_EQ(table["Price"]["1"], "5") << "an empty field takes the default";
    EXPECT_EQ(table["Name"]["2"], "Pear");
    // count is used because operator[] would insert the missing key.
    EXPECT_EQ(table["Name"].count("3"), 0u) << "the last line is not read";

    EXPECT_FALSE(CSVReader::Parse("Key,Name\nx,y\n0,none\n1,a\n", table)) << "no ID column";
    // The short line ends with a newline, so it is read and refused rather than dropped as the
    // last line.
    EXPECT_FALSE(CSVReader::Parse("ID,Name\nx,y\n0,none\n1\n", table)) << "a short data line";
}

}  // namespace
