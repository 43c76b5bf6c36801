// The workbook reader: blob layout, value encodings, caching and its failure rules.
#include <gtest/gtest.h>

#include <map>

#include "data/ClientServerLib/ByteReader.h"
#include "data/ClientServerLib/ByteWriter.h"
#include "data/ExcelReader/TableDataMannager.h"

namespace {
using ClientServerLib::ByteWriter;
using ExcelReader::TableDataMannager;

// Sheets store an enum as its number in an int, so these values are part of the test data: 2 has
// to read back as Blue.
enum class Colour { Red = 0, Green = 1, Blue = 2 };

// A row type with one member for each kind of value tested here: numbers, text, an enum and
// arrays. Type() ties column names to members, and the reader uses it to place the values it
// decodes.
struct SampleRow {
    int32_t id = 0;
    // Starts as true so that a false result must come from the data and not from a member the
    // reader never touched.
    bool flag = true;
    std::vector<int32_t> list;
    std::string name;
    float weight = 0;
    Colour colour = Colour::Red;
    int64_t big = 0;
    std::vector<Colour> colours;
    static const ExcelReader::RowType<SampleRow>& Type() {
        using ExcelReader::Field;
        // A function-local static is built once, on the first call, and every later call returns
        // the same object. The names must match the col names in the description; an array of
        // enums also passes the name of its enum.
        static const ExcelReader::RowType<SampleRow> type(
            "SampleRow", Field("id", &SampleRow::id), Field("flag", &SampleRow::flag), Field("list", &SampleRow::list),
            Field("name", &SampleRow::name), Field("weight", &SampleRow::weight), Field("colour", &SampleRow::colour),
            Field("big", &SampleRow::big), Field("colours", &SampleRow::colours, "Colour"));
        return type;
    }
};

// The order of the col elements is the order of the values in the sheet bytes, which carry no
// column names themselves. The tableGroup lends the SampleRow columns to the sheets Copy and
// Other. Settings needs no columns, because a vertical sheet stores a type with each value.
const char* kDescription = R"(<config>
  <table name="SampleRow">
    <col name="id" type="int"/>
    <col name="flag" type="bool"/>
    <col name="list" type="int" count="9"/>
    <col name="name" type="string"/>
    <col name="weight" type="float"/>
    <col name="colour" type="enum"/>
    <col name="big" type="long"/>
    <col name="colours" type="enum" count="" enumName="Colour"/>
  </table>
  <tableGroup name="SampleRow">Copy<sheet>Other</sheet></tableGroup>
  <table name="Settings" direction="vert"/>
</config>)";

// Writes the values in exactly the column order of kDescription; changing one side alone would
// shift all the values behind it. The flag is a byte and not a bool so that a test can write 2.
// The values after the name are the same for all rows.
void WriteSampleRow(ByteWriter& w, int32_t id, uint8_t flag, std::vector<int32_t> list, const std::string& name) {
    w.WriteInt(id);
    w.WriteByte(flag);
    // An array is stored as a 16-bit count followed by its values, so an empty list is just the
    // count 0.
    w.WriteShort(static_cast<int16_t>(list.size()));
    for (int32_t v : list) w.WriteInt(v);
    w.WriteString(name);
    w.WriteFloat(1.5f);
    w.WriteInt(2);
    // Larger than 32 bits can hold, so reading it as an int would show.
    w.WriteLong(5'000'000'000LL);
    w.WriteShort(2);
    w.WriteInt(1);
    w.WriteInt(0);
}

// Builds a workbook: one byte for the number of sheets, then a name and the data of each, both
// written as length and bytes. The single byte limits a workbook to 255 sheets.
std::string Blob(const std::vector<std::pair<std::string, std::string>>& sheets) {
    ByteWriter w;
    w.WriteByte(static_cast<uint8_t>(sheets.size()));
    for (const auto& [name, data] : sheets) {
        w.WriteString(name);
        w.WriteString(data);
    }
    return w.Take();
}

// Rows follow each other with no row count and no separator, so the reader has to go on until the
// sheet's data ends.
std::string TwoRows() {
    ByteWriter w;
    WriteSampleRow(w, 7, 1, {10, 20, 30}, "seven");
    WriteSampleRow(w, 8, 2, {}, "");
    return w.Take();
}

// A table reader fed from memory: tests put blobs into workbooks, and errors collect in reports.
// The callbacks hold the address of this object, so a Reader must stay where it was built and not
// be copied or moved.
struct Reader {
    TableDataMannager tables;
    std::map<std::string, std::string> workbooks;
    std::vector<std::string> reports;
    explicit Reader(const std::string& description = kDescription) {
        // Set before InitConfig so that anything reported during set-up is kept as well.
        tables.OnException = [this](const std::string& m) { reports.push_back(m); };
        tables.InitConfig(
            description,
            [this](const std::string& name) -> std::optional<std::string> {
                // A name that is not in the map gives nullopt, which tells the table reader that
                // there is no such workbook. The map is consulted at load time, so tests can fill
                // it after construction.
                auto it = workbooks.find(name);
                if (it == workbooks.end()) return std::nullopt;
                return it->second;
            },
            [](const std::string&) -> const ExcelReader::RowTypeBase* { return nullptr; });
    }
    // The filter accepts all rows. It cannot simply be left empty, because an empty filter gives
    // no result at all.
    std::optional<std::vector<SampleRow>> Rows(const std::string& workbook, const std::string& sheet = "SampleRow") {
        return tables.GetTableRowDatas<SampleRow>(workbook, sheet, [](const SampleRow&) { return true; });
    }
};

TEST(TableReader, ReadsEveryEncodingOfARowSheet) {
    Reader r;
    r.workbooks["Book"] = Blob({{"SampleRow", TwoRows()}});
    auto rows = r.Rows("Book");
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);
    const SampleRow& a = (*rows)[0];
    EXPECT_EQ(a.id, 7);
    EXPECT_TRUE(a.flag);
    EXPECT_EQ(a.list, (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(a.name, "seven");
    EXPECT_FLOAT_EQ(a.weight, 1.5f);
    EXPECT_EQ(a.colour, Colour::Blue);
    EXPECT_EQ(a.big, 5'000'000'000LL);
    // The stored numbers 1 and 0 become Green and Red, in the order of the data.
    EXPECT_EQ(a.colours, (std::vector<Colour>{Colour::Green, Colour::Red}));
    const SampleRow& b = (*rows)[1];
    EXPECT_FALSE(b.flag) << "a bool byte of 2 reads as false";
    EXPECT_TRUE(b.list.empty()) << "an array count of 0 gives an empty array";
    EXPECT_TRUE(r.reports.empty());
}

TEST(TableReader, FilterSelectsRowsAndAMissingFilterGivesNothing) {
    Reader r;
    r.workbooks["Book"] = Blob({{"SampleRow", TwoRows()}});
    // This form takes no sheet name and reads the sheet named after the row type. Of the ids 7 and
    // 8 only 7 leaves 1 when divided by 2.
    auto odd = r.tables.GetTableRowDatas<SampleRow>("Book", [](const SampleRow& s) { return s.id % 2 == 1; });
    ASSERT_TRUE(odd);
    ASSERT_EQ(odd->size(), 1u);
    EXPECT_EQ((*odd)[0].id, 7);
    // An empty std::function yields no result, which is different from a filter that matches no
    // row or one that lets all of them through.
    EXPECT_FALSE(r.tables.GetTableRowDatas<SampleRow>("Book", std::function<bool(const SampleRow&)>{}));
}

// Copy and Other have no table element of their own, so reading them proves that the group passes
// on the SampleRow columns.
TEST(TableReader, WorkbookIsLoadedOnceAndGroupSheetsShareColumns) {
    Reader r;
    ByteWriter one;
    WriteSampleRow(one, 1, 1, {1}, "copy");
    ByteWriter two;
    WriteSampleRow(two, 2, 1, {2}, "other");
    r.workbooks["Book"] = Blob({{"SampleRow", TwoRows()}, {"Copy", one.Take()}, {"Other", two.Take()}});
    ASSERT_TRUE(r.Rows("Book"));
    auto copy = r.Rows("Book", "Copy");
    auto other = r.Rows("Book", "Other");
    ASSERT_TRUE(copy && other);
    EXPECT_EQ((*copy)[0].name, "copy");
    EXPECT_EQ((*other)[0].name, "other");
    // Three sheets were read but the loader ran once, so the first call must have kept the whole
    // workbook.
    EXPECT_EQ(r.tables.LoaderCalls(), 1);
}

TEST(TableReader, LastSheetOfARepeatedNameWins) {
    Reader r;
    ByteWriter later;
    WriteSampleRow(later, 99, 1, {}, "later");
    r.workbooks["Book"] = Blob({{"SampleRow", TwoRows()}, {"SampleRow", later.Take()}});
    auto rows = r.Rows("Book");
    ASSERT_TRUE(rows);
    // One row and not three: the later sheet replaces the earlier one of the same name, and their
    // rows are not joined.
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].id, 99);
}

// Damage never yields a partial table: even rows read correctly before the fault are withheld.
// Sheets that are merely empty or absent also give no table, but nothing is demanded of the
// reports for them.
TEST(TableReader, MalformedDataYieldsNoTableAndIsReported) {
    const std::string good = TwoRows();
    struct Case {
        const char* what;
        std::string blob;
        const char* report;  // a fragment of a reported line; empty when nothing is reported
    };
    ByteWriter unknownField;
    const std::string badDescription = R"(<c><table name="SampleRow"><col name="nope" type="int"/></table></c>)";
    // Six bytes in all: four for the id, one for the flag and one of the two that the count needs.
    ByteWriter cutInCount;
    cutInCount.WriteInt(1);
    cutInCount.WriteByte(1);
    cutInCount.WriteByte(0);  // half of the int16 count
    // The length claims 1000 bytes but only "abc" follows. As the ByteReader test below shows,
    // such a string yields the bytes that are left, so it is the fixed-size weight after it that
    // finds no data.
    ByteWriter longString;
    longString.WriteInt(1);
    longString.WriteByte(1);
    longString.WriteShort(0);
    longString.WriteInt(1000);  // string length beyond the end
    longString.WriteRaw("abc");
    // The first case loses 3 bytes of the last value of the second row, so the first row is whole
    // and still not returned. In the last case 18 of the 20 bytes left go to the sheet count, the
    // name with its length and the length of the data, so the data itself stops after 2 bytes.
    const std::vector<Case> cases = {
        {"row cut inside a value", Blob({{"SampleRow", good.substr(0, good.size() - 3)}}), "Read table:SampleRow data error"},
        {"data ends inside an array count", Blob({{"SampleRow", cutInCount.Take()}}), "Read table:SampleRow data error"},
        {"string length beyond the end", Blob({{"SampleRow", longString.Take()}}), "Read table:SampleRow data error"},
        {"empty sheet data", Blob({{"SampleRow", ""}}), ""},
        {"sheet count 0", Blob({}), ""},
        {"sheet missing", Blob({{"Elsewhere", good}}), ""},
        {"blob cut inside a sheet", Blob({{"SampleRow", good}}).substr(0, 20), "Read workbook:Book data error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh Reader for each case, since a loaded workbook is kept and the reports would pile
        // up.
        Reader r;
        r.workbooks["Book"] = c.blob;
        EXPECT_FALSE(r.Rows("Book").has_value());
        // An empty fragment means that the case makes no demand on the reports; only the missing
        // result is checked.
        if (*c.report) {
            bool found = false;
            for (const auto& line : r.reports) found |= line.find(c.report) != std::string::npos;
            EXPECT_TRUE(found) << "missing report " << c.report;
        }
    }
}

// Here the bytes are sound but the description does not suit SampleRow: an unknown field, a column
// of another type than its member, a type the reader cannot use, or no columns. The sheet fails
// and the first report says why.
TEST(TableReader, ColumnsThatDoNotFitTheRowTypeFailTheSheet) {
    struct Case {
        const char* columns;
        std::string data;
        const char* report;
    };
    ByteWriter oneInt;
    oneInt.WriteInt(5);
    ByteWriter oneChar;
    oneChar.WriteByte(5);
    const std::vector<Case> cases = {
        {R"(<col name="missing" type="int"/>)", oneInt.Data(), "dont find field! field:missing  class:SampleRow  configType:int"},
        {R"(<col name="name" type="int"/>)", oneInt.Data(), "read field date type error  [field:name] with [class:SampleRow] at [row:1] [column:1] [value:5] [valueType:int] [fieldType:int] \r\n "},
        {R"(<col name="id" type="char"/>)", oneChar.Data(), "read field date error!  field:id  class:SampleRow  configType:char row:1  isArray:False  count:1"},
        {R"(<col name="id" type="Nested"/>)", oneInt.Data(), "read field date error!  field:id"},
        // Found by fuzzing: a table without columns read rows of no bytes for ever.
        {"", oneInt.Data(), "row 1 of SampleRow reads no bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        Reader r(std::string("<c><table name=\"SampleRow\">") + c.columns + "</table></c>");
        r.workbooks["Book"] = Blob({{"SampleRow", c.data}});
        EXPECT_FALSE(r.Rows("Book").has_value());
        ASSERT_FALSE(r.reports.empty());
        // rfind with position 0 can match only at the start, so the first report must begin with
        // this text but may go on after it. This is why the Nested case can give just the opening
        // words.
        EXPECT_EQ(r.reports.front().rfind(c.report, 0), 0u) << r.reports.front();
    }
}

// A vertical sheet is a run of entries, each a key, a byte for the type and then the value. In
// this data 2 goes with a float, 6 with a string and 1 with a bool.
TEST(TableReader, ReadsVerticalSheetsAsAMap) {
    Reader r;
    ByteWriter w;
    w.WriteString("speed");
    w.WriteByte(2);
    w.WriteFloat(2.5f);
    w.WriteString("title");
    w.WriteByte(6);
    w.WriteString("Hello");
    w.WriteString("on");
    // The first of these two bytes is the type and the second the value true.
    w.WriteByte(1);
    w.WriteByte(1);
    r.workbooks["Book"] = Blob({{"Settings", w.Take()}});
    auto map = r.tables.GetVertTableDatas("Book", "Settings");
    ASSERT_TRUE(map);
    EXPECT_EQ(std::get<float>(map->at("speed")), 2.5f);
    EXPECT_EQ(std::get<std::string>(map->at("title")), "Hello");
    EXPECT_TRUE(std::get<bool>(map->at("on")));
    // A sheet described as vertical cannot be read as rows, even when a row type is asked for.
    EXPECT_FALSE(r.tables.GetTableRowDatas<SampleRow>("Book", "Settings", [](const SampleRow&) { return true; }));
}

// No table is called AnySheet, so the excel element has to supply the columns from the table
// Defaults. That table has one int column, which makes the 8 bytes two rows, and the other members
// keep their constructed values.
TEST(TableReader, ExcelElementGivesAWorkbookItsDefaultTable) {
    Reader r(R"(<c><table name="Defaults"><col name="id" type="int"/></table><excel name="Defaults"/></c>)");
    ByteWriter w;
    w.WriteInt(3);
    w.WriteInt(4);
    r.workbooks["Defaults"] = Blob({{"AnySheet", w.Take()}});
    auto rows = r.Rows("Defaults", "AnySheet");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[1].id, 4);
}

// The fourth argument names the description and opens each message, so that an error leads back to
// its source. The messages are compared letter by letter, odd spelling and double spaces included.
TEST(TableReader, BrokenDescriptionsThrowWithThePath) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"(<c><table/></c>)", "cfg has table no name attribute!"},
        {R"(<c><table name="A"/><table name="A"/></c>)", "cfg alery has table A"},
        {R"(<c><tableGroup name="B">X</tableGroup></c>)", "cfg  don't find TableGroup B!"},
        {R"(<c><tableGroup>X</tableGroup></c>)", "cfg has TableGroup no name attribute!"},
        {R"(<c><excel/></c>)", "cfg has excelNode no name attribute!"},
    };
    for (const auto& [xml, message] : cases) {
        TableDataMannager tables;
        try {
            // The loader and the type lookup can be null because InitConfig throws while reading
            // the description, before either would be called.
            tables.InitConfig(xml, nullptr, nullptr, "cfg");
            // Reached only when nothing was thrown; without it such a case would pass unnoticed.
            ADD_FAILURE() << "no error for " << xml;
        } catch (const ExcelReader::TableConfigError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

// Neither mistake throws at the caller: both come back as an empty result together with one
// report.
TEST(TableReader, UninitialisedReaderReportsAndLoaderErrorsCountAsNoWorkbook) {
    TableDataMannager bare;
    std::vector<std::string> reports;
    bare.OnException = [&](const std::string& m) { reports.push_back(m); };
    EXPECT_FALSE(bare.GetTableRowDatas<SampleRow>("Book", [](const SampleRow&) { return true; }));
    EXPECT_EQ(reports, std::vector<std::string>{"Not init TableDataMannager"});

    Reader r;
    // A second InitConfig replaces the loader of a reader that is already set up. The exception
    // thrown by the new one is caught, its text goes to OnException, and the workbook counts as
    // not there.
    r.tables.InitConfig(kDescription, [](const std::string&) -> std::optional<std::string> {
        throw std::runtime_error("disk on fire");
    });
    EXPECT_FALSE(r.Rows("Book"));
    EXPECT_EQ(r.reports, std::vector<std::string>{"disk on fire"});
}

// The two kinds of read treat the end differently. A string that claims 10 bytes with 3 left gives
// those 3 and uses them up; the single byte asked for next cannot be supplied, so it throws.
TEST(ByteReader, LengthsPastTheEndYieldTheRestAndFixedReadsThrow) {
    ByteWriter w;
    w.WriteInt(10);
    w.WriteRaw("abc");
    ClientServerLib::ByteReader reader(w.Data());
    EXPECT_EQ(reader.ReadString(), "abc");
    EXPECT_THROW(reader.ReadByte(), ClientServerLib::ByteReaderError);
}

}  // namespace
