// The shipped configuration tables: rebuilt from their sources, read back through the game's
// loader, checked for what the game needs; the stage table, list splitting and compiled tables.
#include <gtest/gtest.h>

#include <set>

#include "data/CSVManager.h"
#include "data/ExcelReader/TableDataMannager.h"
#include "data/export/TableExport.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "tests/support/TestEngine.h"

namespace {
namespace fs = std::filesystem;
using namespace ClientServerCodes;
using namespace data;

// Both paths start from the source folder fixed at build time, so the tests do not depend on the
// directory they are started from.
const fs::path kSources = fs::path(QUINDLE_SOURCE_DIR) / "tools" / "tables";
const fs::path kShipped = fs::path(QUINDLE_SOURCE_DIR) / "resources" / "GameData" / "ExcleTable";

// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class TablesTest : public testing_support::EngineTest {};

// Tables replaced in one run (a test's own goose table) used to stay for every later run.
TEST_F(TablesTest, EachRunLoadsItsOwnTables) {
    ASSERT_TRUE(CSVManager::Instance().Init());
    // Replaces the three shipped rows with a single one, so the sizes tell a stale table from a
    // freshly loaded one.
    CSVManager::Instance().gooseryConfigs = std::vector<GooseryConfig>{{1, "Egg", 3, "Sun", "", false, "1"}};
    RestartEngine();
    EXPECT_FALSE(CSVManager::Instance().gooseryConfigs) << "nothing until the new run loads its tables";
    ASSERT_TRUE(CSVManager::Instance().Init());
    EXPECT_EQ(CSVManager::Instance().gooseryConfigs->size(), 3u);
}

// Rebuilds the tables in memory and compares them byte for byte with the shipped files, so a
// source edited without rebuilding, or an output changed by hand, fails here.
TEST_F(TablesTest, ShippedOutputsAreWhatTheSourcesBuild) {
    const auto built = TableExport::BuildTables(kSources);
    // The message is evaluated only when the assertion fails, so front() is never called on an
    // empty list.
    ASSERT_TRUE(built.errors.empty()) << built.errors.front();
    ASSERT_EQ(built.files.size(), 6u);
    for (const auto& [name, content] : built.files) {
        const auto shipped = engine::FileUtil::ReadAll(kShipped / name);
        ASSERT_TRUE(shipped) << name << " is not shipped";
        // A plain comparison inside EXPECT_TRUE keeps a failure from printing two binary files
        // into the log.
        EXPECT_TRUE(*shipped == content) << name << " differs from its source: run quindle-tables";
    }
}

// Checks the relations between rows and tables that the game relies on, and for the goods the
// exact amounts.
TEST_F(TablesTest, GameLoadsTheShippedTablesWithTheContentsItNeeds) {
    // Must exist before Init, since it is Init that would log a table error.
    engine::LogCapture log;
    ASSERT_TRUE(CSVManager::Instance().Init());
    EXPECT_FALSE(log.Contains("Read table"));

    const auto& stages = *CSVManager::Instance().stageConfigs;
    std::set<std::string> modes;
    int classic = 0;
    for (size_t i = 0; i < stages.size(); ++i) {
        // Ids equal row positions, which leaves no room for gaps or duplicates.
        EXPECT_EQ(stages[i].id, static_cast<int>(i));
        modes.insert(stages[i].gametype);
        classic += stages[i].gametype == "Classic";
        const auto* entry = CSVManager::Instance().CSVStageConfig.GetEntryPtr(stages[i].id);
        ASSERT_NE(entry, nullptr);
        // The two lists belong together by position, so each bet needs a puzzle entry; extra
        // entries do no harm.
        EXPECT_GE(entry->puzzlePerCardWithBet.size(), entry->betRange.size());
    }
    // Max stands behind the real modes and so equals their number. The set ignores repeats, so as
    // many distinct names as modes means that no mode is without a stage.
    EXPECT_EQ(modes.size(), static_cast<size_t>(GameMode::Max));
    EXPECT_GE(classic, 2);
    // A new record starts at level 1, so the first stage must be open at that level or a new
    // player could play nothing.
    EXPECT_EQ(CSVManager::Instance().CSVStageConfig.GetEntryPtr(0)->unlocklevel, 1);

    const auto& levels = *CSVManager::Instance().playerLevelConfigs;
    ASSERT_GE(levels.size(), 101u);
    // Starts at 1 because each row is compared with the one before it. Both conditions must rise
    // strictly; two equal rows would already fail.
    for (size_t i = 1; i < levels.size(); ++i) {
        EXPECT_GT(levels[i].condition_xp, levels[i - 1].condition_xp);
        EXPECT_GT(levels[i].condition_Round, levels[i - 1].condition_Round);
    }

    // Goods 1 to 9: the chip packs as their store products name them, then the bundles; after
    // the store's goods, the bundles paid with chips.
    const auto& goods = *CSVManager::Instance().purchaseConfigs;
    // Each entry holds the id, the item type and the amount. The ids jump from 9 to 14, so a row's
    // position cannot be worked out from its id.
    const std::vector<std::tuple<int, std::string, int>> expected = {
        {1, "Chip", 2000}, {2, "Chip", 750}, {3, "Chip", 260}, {4, "Chip", 115}, {5, "Chip", 50},
        {6, "Chip", 30}, {7, "PowerUps", 6}, {8, "PowerUps", 10}, {9, "PowerUps", 15},
        {14, "PowerUps", 3}, {15, "PowerUps", 4}, {16, "PowerUps", 3}};
    ASSERT_EQ(goods.size(), expected.size());
    for (size_t i = 0; i < goods.size(); ++i) {
        EXPECT_EQ(goods[i].ID, std::get<0>(expected[i]));
        EXPECT_EQ(goods[i].ItemType, std::get<1>(expected[i]));
        EXPECT_EQ(goods[i].TotalAmount, std::get<2>(expected[i]));
        // Ids up to 9 are paid for in dollars and ids 14 to 16 with chips.
        EXPECT_EQ(goods[i].BuyType, goods[i].ID <= 9 ? "Dollar" : "Chip");
    }

    EXPECT_EQ(CSVManager::Instance().tipsConfigs->size(), static_cast<size_t>(GameMode::Max));
    // The classic tips name every kind of pattern that pays: rows, columns, diagonals, corners.
    const auto& classicTips = CSVManager::Instance().tipsConfigs->front();
    // Must stop the test on failure, as the words looked for below make sense only in the classic
    // tips.
    ASSERT_EQ(classicTips.gametype, "Classic");
    for (const char* pattern : {"row", "column", "diagonal", "corners"})
        EXPECT_NE(classicTips.description.find(pattern), std::string::npos) << pattern;
    ASSERT_EQ(CSVManager::Instance().gooseryConfigs->size(), 3u);
    EXPECT_EQ((*CSVManager::Instance().gooseryConfigs)[2].GooseLifeType, "Geese");
}

// Spoils one thing at a time in tables known to be good and expects CheckTables to name it.
TEST_F(TablesTest, CheckRejectsWhatTheGameCouldNotRunWith) {
    const TableExport::SourceTables good = TableExport::ReadSources(kSources);
    ASSERT_TRUE(good.errors.empty());
    // The untouched tables must pass first; otherwise an error found below might not come from the
    // change a case made.
    ASSERT_TRUE(TableExport::CheckTables(good).empty());

    struct Case {
        const char* what;
        std::function<void(TableExport::SourceTables&)> spoil;
        const char* error;
    };
    auto stageRow = [](TableExport::SourceTables& t, size_t i) -> StageConfig& {
        // The cast to a reference changes the row inside the table, not a copy. A row of another
        // type would make any_cast throw.
        return std::any_cast<StageConfig&>(t.rows["StageConfig"][i]);
    };
    // Changes are as small as the rule allows. Setting the id of row 1 to 0 repeats the id of row
    // 0, and erasing row 1 leaves 0, 2 and so on, which is a gap. Max is refused as a mode because
    // it only marks the end of the list.
    const std::vector<Case> cases = {
        {"duplicate id", [&](auto& t) { stageRow(t, 1).id = 0; }, "duplicate stage id"},
        {"gap in the ids", [&](auto& t) { t.rows["StageConfig"].erase(t.rows["StageConfig"].begin() + 1); },
         "stage ids must run 0, 1, 2"},
        {"unknown mode", [&](auto& t) { stageRow(t, 2).gametype = "Bingo"; }, "unknown mode name \"Bingo\""},
        {"Max is no mode", [&](auto& t) { stageRow(t, 2).gametype = "Max"; }, "unknown mode name \"Max\""},
        {"bad list", [&](auto& t) { stageRow(t, 0).betRange = "1,,2"; }, "betRange is not a list of integers"},
        {"short puzzle list", [&](auto& t) { stageRow(t, 0).puzzlePerCardWithBet = "1"; }, "shorter than betRange"},
        {"odd puzzle size", [&](auto& t) { stageRow(t, 0).puzzleSize2 = 10; }, "puzzle size 10 has no puzzle card"},
        {"level needing 0 experience",
         [](auto& t) { std::any_cast<PlayerLevelConfig&>(t.rows["PlayerLevelConfig"][5]).condition_xp = 0; },
         "a level must need more than 0 experience"},
        {"missing goods id",
         [](auto& t) {
             std::erase_if(t.rows["PurchaseConfig"], [](const std::any& r) { return std::any_cast<const PurchaseConfig&>(r).ID == 9; });
         },
         "no row for goods id 9"},
        {"missing tips", [](auto& t) { t.rows["TipsConfig"].pop_back(); }, "no tips for mode FindExport"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copying the tables copies the rows inside each std::any too, so no change reaches good
        // or the next case.
        TableExport::SourceTables spoiled = good;
        c.spoil(spoiled);
        const auto errors = TableExport::CheckTables(spoiled);
        bool found = false;
        // One change can break several rules, so the expected error may stand anywhere in the
        // list.
        for (const auto& e : errors) found |= e.find(c.error) != std::string::npos;
        EXPECT_TRUE(found) << (errors.empty() ? "no error" : errors.front());
    }
}

// A row must have exactly the columns of its type. The cases change one valid TipsConfig row by
// leaving out a column, giving it the wrong kind or adding one, and compare the whole message.
TEST_F(TablesTest, SourceRowsMustNameEveryColumnWithTheRightKind) {
    std::string error;
    const auto& type = TipsConfig::Type();
    EXPECT_TRUE(TableExport::RowFromJson(type, {{"id", 1}, {"gametype", "Classic"}, {"tile", "t"}, {"description", "d"}}, error).has_value());
    EXPECT_FALSE(TableExport::RowFromJson(type, {{"id", 1}, {"gametype", "Classic"}, {"tile", "t"}}, error).has_value());
    EXPECT_EQ(error, "missing column \"description\"");
    // The text "1" is not turned into the number 1: a column takes its own kind only.
    EXPECT_FALSE(TableExport::RowFromJson(type, {{"id", "1"}, {"gametype", "Classic"}, {"tile", "t"}, {"description", "d"}}, error).has_value());
    EXPECT_EQ(error, "column \"id\" is not a int");
    EXPECT_FALSE(TableExport::RowFromJson(type, {{"id", 1}, {"gametype", "C"}, {"tile", "t"}, {"description", "d"}, {"x", 1}}, error).has_value());
    EXPECT_EQ(error, "unknown column \"x\"");
    // A price too large for a float would not convert: it is a wrong kind, not a value.
    const nlohmann::ordered_json price = {{"ID", 1},           {"ItemType", "Chip"}, {"BaseAmountDisplay", 1},
                                  {"TotalAmount", 1},  {"BuyType", "Dollar"}, {"CostAmount", 1e300}};
    // 1e300 fits the double that JSON numbers are kept in, but the largest float is about 3.4e38.
    EXPECT_FALSE(TableExport::RowFromJson(PurchaseConfig::Type(), price, error).has_value());
    EXPECT_EQ(error, "column \"CostAmount\" is not a float");
}

// A resource folder holding the shipped tables, spoiled as a case needs.
class SpoiledResources {
public:
    // Works on a copy of the shipped tables, so a case can delete or overwrite files without
    // touching the source folder.
    SpoiledResources() {
        fs::create_directories(Table(""));
        for (const auto& entry : fs::directory_iterator(kShipped)) fs::copy_file(entry.path(), Table(entry.path().filename()));
    }
    // Repeats the folder layout below the resource root, because the game looks tables up by that
    // relative path.
    fs::path Table(const fs::path& name) const { return dir_.Path() / "GameData" / "ExcleTable" / name; }
    void Use() const {
        engine::Resources::SetRoot(dir_.Path());
        // Without this, tables read from the former root could be served from memory and the
        // spoiled files would go unnoticed.
        engine::Resources::ClearCache();
    }

private:
    // Use points the resource root into this folder, so the object has to live for as long as
    // tables are loaded from it.
    testing_support::TempDir dir_;
};

// One bad table must not hide another: Init reports both by name, still loads the rest and only
// then returns false. Without the description no sheet can be read, and that has a message of its
// own.
TEST_F(TablesTest, MissingOrUnreadableTablesFailStartUpByName) {
    {
        SpoiledResources res;
        fs::remove(res.Table("TipsConfig.bytes"));
        // The length 5 is passed because the bytes contain zeros; built from the bare literal, the
        // string would end at the first one. The content breaks off right after its opening bytes,
        // so the file exists but cannot be read as a workbook.
        engine::FileUtil::WriteAtomically(res.Table("GooseryConfig.bytes"), std::string("\x01\x05\x00\x00\x00", 5));
        res.Use();
        engine::LogCapture log;
        EXPECT_FALSE(CSVManager::Instance().Init());
        EXPECT_TRUE(log.Contains("Table GameData/ExcleTable/TipsConfig is missing or unreadable"));
        EXPECT_TRUE(log.Contains("Table GameData/ExcleTable/GooseryConfig is missing or unreadable"));
        EXPECT_FALSE(CSVManager::Instance().tipsConfigs.has_value());
        // Stages were loaded although other tables failed, which shows that Init goes on after an
        // error.
        EXPECT_TRUE(CSVManager::Instance().stageConfigs.has_value());
    }
    {
        SpoiledResources res;
        fs::remove(res.Table("Config.xml"));
        res.Use();
        engine::LogCapture log;
        EXPECT_FALSE(CSVManager::Instance().Init());
        EXPECT_TRUE(log.Contains("Table description GameData/ExcleTable/Config is missing"));
    }
}

// Two rules for stage rows: one without a mode is left out quietly, whereas a duplicate id or a
// list that cannot be read makes the whole table fail.
TEST_F(TablesTest, StageRowsWithoutModeAreDroppedAndBadStageDataFailsTheBuild) {
    TableExport::SourceTables sources = TableExport::ReadSources(kSources);
    auto& rows = sources.rows["StageConfig"];
    std::any_cast<StageConfig&>(rows.back()).gametype = "";
    std::string sheet;
    // The encoded rows are simply joined, since a sheet has no separators between its rows.
    for (const auto& row : rows) sheet += TableExport::EncodeRow(StageConfig::Type(), row);
    SpoiledResources res;
    engine::FileUtil::WriteAtomically(res.Table("StageConfig.bytes"), TableExport::EncodeWorkbook({{"StageConfig", sheet}}));
    res.Use();
    ASSERT_TRUE(CSVManager::Instance().Init());
    // rows still holds all the source rows, including the one whose mode was cleared, so one fewer
    // must arrive. The next check wants the same number in the table used for lookups by id.
    EXPECT_EQ(CSVManager::Instance().stageConfigs->size(), rows.size() - 1);
    EXPECT_EQ(CSVManager::Instance().CSVStageConfig.Count(), rows.size() - 1);

    engine::LogCapture log;
    // An unknown id gives a null pointer and a log line, not an exception, so callers have to test
    // the result.
    EXPECT_EQ(CSVManager::Instance().CSVStageConfig.GetEntryPtr(999), nullptr);
    EXPECT_TRUE(log.Contains("allStageCardItem GetEntryPtr Back NULL:999"));

    CF_StageConfig table;
    std::vector<StageConfig> bad(2);
    bad[0].gametype = bad[1].gametype = "Vegas";
    bad[0].betRange = bad[0].puzzlePerCardWithBet = bad[0].diamodpointsRange = "1";
    // Copies everything, the id included, so the two rows clash until the second gets an id of its
    // own.
    bad[1] = bad[0];
    EXPECT_FALSE(table.Init(bad)) << "duplicate ids";
    bad[1].id = 1;
    // The mode may be given as a decimal number instead of a name; 8 is the value of Vegas, as the
    // lookup below confirms.
    bad[1].gametype = "8";
    ASSERT_TRUE(table.Init(bad)) << "a decimal mode value is accepted";
    EXPECT_EQ(table.GetEntryPtr(1)->gametype, GameMode::Vegas);
    // A single part that is no number spoils the whole list, and with it the table.
    bad[1].betRange = "2,x";
    EXPECT_FALSE(table.Init(bad));
}

// Spaces around a number and a minus sign are accepted. One bad part makes the whole text fail, so
// "1,,2" does not become 1 and 2, and an empty text gives no list where one might expect an empty
// one.
TEST(SplitHepler, SplitsTrimmedIntegersAndRejectsEmptyParts) {
    const std::vector<std::pair<const char*, std::optional<std::vector<int>>>> cases = {
        {"10, 20 ,30", std::vector<int>{10, 20, 30}},
        {" 7 ", std::vector<int>{7}},
        {"-3,4", std::vector<int>{-3, 4}},
        {"", std::nullopt},
        {"1,,2", std::nullopt},
        {"1,", std::nullopt},
        {"1.5", std::nullopt},
        {"a,1", std::nullopt},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(CSVManager::SplitHepler(text), want) << text;
}

// These tables are part of the program, so the test needs neither the engine fixture nor files;
// calling Init on each is enough. The checks sample single rows and also ids just outside a table,
// which must give null.
TEST(CompiledTables, HoldTheFixedRows) {
    CSVManager& m = CSVManager::Instance();
    m.CSVAchievement.Init();
    m.CSVRankAwardDaily.Init();
    m.CSVRankAwardMonthly.Init();
    m.CSVSkinShop.Init();
    m.CSVChipsShop.Init();
    const auto* goal = m.CSVAchievement.GetEntryPtr(808);
    ASSERT_NE(goal, nullptr);
    // The space at the end belongs to the stored text, and the comparison is exact.
    EXPECT_EQ(goal->Info1, "Complete all daily goals ");
    EXPECT_EQ(goal->Reward.x, 1);
    EXPECT_EQ(goal->Reward.y, 5);
    EXPECT_EQ(m.CSVAchievement.GetEntryPtr(702)->Info2, "You have daubed 1200 tiles this week!");
    const auto* monthly = m.CSVRankAwardMonthly.GetEntryPtr(8);
    ASSERT_NE(monthly, nullptr);
    EXPECT_EQ(monthly->Range, "76-100");
    EXPECT_EQ(monthly->Award1, 5000);
    EXPECT_EQ(monthly->Award2, 25);
    EXPECT_EQ(m.CSVRankAwardDaily.GetEntryPtr(6), nullptr);
    EXPECT_EQ(m.CSVSkinShop.GetEntryPtr(116)->_Price, -5);
    EXPECT_EQ(m.CSVSkinShop.GetEntryPtr(108)->_Price, 100000);
    EXPECT_EQ(m.CSVSkinShop.GetEntryPtr(124), nullptr);
    EXPECT_EQ(m.CSVChipsShop.GetEntryPtr(605)->_Num, 30);
    // 2.99 has no exact binary form, so the price is compared with the small tolerance of
    // EXPECT_FLOAT_EQ.
    EXPECT_FLOAT_EQ(m.CSVChipsShop.GetEntryPtr(605)->_Price, 2.99f);
}

}  // namespace
