// The save file: its exact format, a full round trip of the record, and every kind of damage.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "data/IOHelper.h"
#include "engine/FileUtil.h"
#include "engine/Seams.h"
#include "tests/support/TestEngine.h"

namespace {
namespace fs = std::filesystem;
using namespace data;
const std::string kKey = "0123456789abcdefghijABCDEFGHIJ+/";

class SaveFileTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("QUINDLE_SAVE_KEY", kKey.c_str(), 1);
        file_ = DataDir() / "Record" / "GameData.sav";
    }
    void TearDown() override {
        unsetenv("QUINDLE_SAVE_KEY");
        EngineTest::TearDown();
    }
    void WriteRaw(const std::string& content) {
        fs::create_directories(file_.parent_path());
        std::ofstream(file_, std::ios::binary) << content;
    }
    fs::path file_;
};

CashAsset NewRecord() {
    CashAsset record;
    record.Reset();
    return record;
}

TEST_F(SaveFileTest, NewRecordHasTheExactJson) {
    EXPECT_EQ(NewRecord().ToJsonText(),
              R"({"Chips":30,"PlayerLevel":1,"PlayerExp":0,"playBingoRoundTimesForEXP":0,)"
              R"("powerupsInventoryDict":{"EXP":2,"LightenOneCell":2,"Chips":2,"LightenTwoCell":2,"DoubleXp":2,)"
              R"("DirectBingo":2,"DoublePayout":2,"NumberMore":2},"DiamodPoints":0,"autoclickcell":false,)"
              R"("stagePuzzleData":{},"playBingoRoundTotalTimes":0,"GoldenEggCoin":2000,"GoldenEggChips":25,)"
              R"("Today_PlayRoundsOfBingo":0,"Today_DaubTiles":0,"Today_UsePowerups":0,)"
              R"("Today_PlayRoundsOfJackpotStages":0,"Today_GetSingleBingos":0,"Today_GetDoubleBingos":0,)"
              R"("Today_GetTripleBingos":0,"Week_PlayRoundsOfBingo":0,"Week_DaubTiles":0,"Week_UsePowerups":0,)"
              R"("Week_PlayRoundsOfJackpotStages":0,"Week_GetSingleBingos":0,"Week_GetDoubleBingos":0,)"
              R"("Week_GetTripleBingos":0})");
}

TEST_F(SaveFileTest, RoundTripKeepsEveryMember) {
    CashAsset record = NewRecord();
    record.Chips = 5'000'000'123LL;
    record.PlayerLevel = 17;
    record.PlayerExp = 345;
    record.playBingoRoundTimesForEXP = 3;
    record.powerupsInventoryDict = {{ObjectType::NumberMore, 4}, {ObjectType::EXP, 0}, {ObjectType::Chips, 9}};
    record.DiamodPoints = 8;
    record.autoclickcell = true;
    record.stagePuzzleData[12] = PuzzleItem{12, 2, {-1, 1, 1, -1}, false};
    record.stagePuzzleData[3] = PuzzleItem{3, 3, {1, 1}, true};
    record.playBingoRoundTotalTimes = 6;
    record.GoldenEggChips = 31;
    record.Today_DaubTiles = 40;
    record.Week_GetTripleBingos = 2;

    ASSERT_TRUE(IOHelper::SetData(file_, record));
    const auto read = IOHelper::GetData(file_);
    ASSERT_EQ(read.status, IOHelper::ReadStatus::Ok) << read.error;
    EXPECT_EQ(read.record.ToJsonText(), record.ToJsonText());
    EXPECT_EQ(read.record.Chips, 5'000'000'123LL);
    EXPECT_EQ(read.record.powerupsInventoryDict.front().first, ObjectType::NumberMore);
    EXPECT_EQ(read.record.stagePuzzleData.at(12).targetAmount, (std::vector<int>{-1, 1, 1, -1}));
    EXPECT_TRUE(read.record.stagePuzzleData.at(3).allComplete);
}

TEST_F(SaveFileTest, FileIsOneBase64LineThatOpensslDecrypts) {
    ASSERT_TRUE(IOHelper::SetData(file_, NewRecord()));
    const std::string content = *engine::FileUtil::ReadAll(file_);
    EXPECT_EQ(content.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(IOHelper::Base64Decode(content)->size() % 16, 0u);

    std::string hexKey;
    for (unsigned char c : kKey) {
        char buf[3];
        std::snprintf(buf, sizeof buf, "%02x", c);
        hexKey += buf;
    }
    const std::string command = "openssl enc -d -aes-256-ecb -K " + hexKey + " -nosalt -base64 -A -in '" +
                                file_.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) GTEST_SKIP() << "no openssl command";
    std::string plain;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) plain.append(buf, n);
    if (pclose(pipe) != 0 && plain.empty()) GTEST_SKIP() << "openssl command unavailable";
    EXPECT_EQ(plain, NewRecord().ToJsonText());
}

TEST_F(SaveFileTest, LineBreaksAndATrailingNewlineAreIgnored) {
    const std::string text = IOHelper::RijndaelEncrypt(NewRecord().ToJsonText(), kKey);
    std::string broken;
    for (size_t i = 0; i < text.size(); i += 16) broken += text.substr(i, 16) + "\r\n";
    WriteRaw(broken + "\n");
    const auto read = IOHelper::GetData(file_);
    ASSERT_EQ(read.status, IOHelper::ReadStatus::Ok) << read.error;
    EXPECT_EQ(read.record.Chips, 30);
}

TEST_F(SaveFileTest, EveryKindOfDamageIsReported) {
    const std::string good = IOHelper::RijndaelEncrypt(NewRecord().ToJsonText(), kKey);
    std::string flipped = *IOHelper::Base64Decode(good);
    flipped[flipped.size() - 1] ^= 0x55;  // last block: padding no longer valid (almost surely)
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"bad Base64", "!!!not base64!!!"},
        {"Base64 of a wrong length", good.substr(0, good.size() - 1)},
        {"wrong key", IOHelper::RijndaelEncrypt(NewRecord().ToJsonText(), std::string(32, 'k'))},
        {"cipher text not a multiple of 16", IOHelper::Base64Encode("short")},
        {"bad padding", IOHelper::Base64Encode(flipped)},
        {"malformed JSON", IOHelper::RijndaelEncrypt("{\"Chips\":30", kKey)},
        {"JSON that is not an object", IOHelper::RijndaelEncrypt("[1,2]", kKey)},
    };
    for (const auto& [what, content] : cases) {
        SCOPED_TRACE(what);
        WriteRaw(content);
        const auto read = IOHelper::GetData(file_);
        EXPECT_EQ(read.status, IOHelper::ReadStatus::Damaged);
        EXPECT_FALSE(read.error.empty());
    }
    fs::remove(file_);
    EXPECT_EQ(IOHelper::GetData(file_).status, IOHelper::ReadStatus::Missing);
}

TEST_F(SaveFileTest, MissingAndOddMembersKeepDefaults) {
    WriteRaw(IOHelper::RijndaelEncrypt(
        R"({"Chips":77,"PlayerLevel":"high","powerupsInventoryDict":{"Sun":1,"Bogus":3,"EXP":2},"extra":1,"stagePuzzleData":null})",
        kKey));
    const auto read = IOHelper::GetData(file_);
    ASSERT_EQ(read.status, IOHelper::ReadStatus::Ok);
    EXPECT_EQ(read.record.Chips, 77);
    EXPECT_EQ(read.record.PlayerLevel, 0) << "a member of the wrong kind keeps the constructed value";
    ASSERT_EQ(read.record.powerupsInventoryDict.size(), 2u);
    EXPECT_EQ(read.record.powerupsInventoryDict[0].first, ObjectType::Sun);
    EXPECT_EQ(read.record.GoldenEggCoin, 0) << "missing members are not Reset values";
    EXPECT_TRUE(read.record.stagePuzzleData.empty());
}

TEST_F(SaveFileTest, GrantedOrdersAreAnOptionalLastMemberKeptToTheLatest) {
    // A save of the older format (no such member) loads with none.
    WriteRaw(IOHelper::RijndaelEncrypt(NewRecord().ToJsonText(), kKey));
    auto read = IOHelper::GetData(file_);
    ASSERT_EQ(read.status, IOHelper::ReadStatus::Ok);
    EXPECT_TRUE(read.record.grantedOrders.empty());

    CashAsset record = NewRecord();
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(record.AddGrantedOrder("DT-" + std::to_string(i)));
    EXPECT_FALSE(record.AddGrantedOrder(""));
    EXPECT_FALSE(record.AddGrantedOrder(std::string(CashAsset::kMaxOrderTokenLength + 1, 't')));
    ASSERT_EQ(record.grantedOrders.size(), CashAsset::kMaxGrantedOrders);
    EXPECT_EQ(record.grantedOrders.front(), "DT-8");
    EXPECT_EQ(record.grantedOrders.back(), "DT-39");
    std::string tail = R"("Week_GetTripleBingos":0,"grantedOrders":[)";
    for (int i = 8; i < 40; ++i) tail += (i > 8 ? ",\"DT-" : "\"DT-") + std::to_string(i) + "\"";
    tail += "]}";
    const std::string json = record.ToJsonText();
    EXPECT_EQ(json.substr(json.size() - std::min(json.size(), tail.size())), tail);
    ASSERT_TRUE(IOHelper::SetData(file_, record));
    read = IOHelper::GetData(file_);
    ASSERT_EQ(read.status, IOHelper::ReadStatus::Ok);
    EXPECT_EQ(read.record.grantedOrders, record.grantedOrders);

    WriteRaw(IOHelper::RijndaelEncrypt(
        R"({"Chips":5,"grantedOrders":["A",7,"",")" + std::string(CashAsset::kMaxOrderTokenLength + 1, 't') + R"(","A","B"]})",
        kKey));
    read = IOHelper::GetData(file_);
    ASSERT_EQ(read.status, IOHelper::ReadStatus::Ok);
    EXPECT_EQ(read.record.grantedOrders, (std::vector<std::string>{"A", "B"}));
}

TEST_F(SaveFileTest, ShippedKeySettingIsUsableAndABadKeyDisablesSaving) {
    unsetenv("QUINDLE_SAVE_KEY");
    const auto shipped = IOHelper::SecretKey();
    ASSERT_TRUE(shipped.has_value());
    EXPECT_EQ(shipped->size(), 32u);

    setenv("QUINDLE_SAVE_KEY", "too short", 1);
    EXPECT_FALSE(IOHelper::SecretKey());
    EXPECT_FALSE(IOHelper::SetData(file_, NewRecord()));
    EXPECT_FALSE(fs::exists(file_));
}

}  // namespace

namespace {
TEST_F(SaveFileTest, AnUnchangedRecordIsNotWrittenAgain) {
    int writes = 0;
    engine::Seams::Current().beforeRename = [&](const fs::path&) {
        ++writes;
        return true;
    };
    CashAsset record = NewRecord();
    ASSERT_TRUE(IOHelper::SetData(file_, record));
    ASSERT_TRUE(IOHelper::SetData(file_, record));
    EXPECT_EQ(writes, 1);

    // A new run reads the file and saves the same record at start and at exit: no writes.
    ASSERT_EQ(IOHelper::GetData(file_).status, IOHelper::ReadStatus::Ok);
    ASSERT_TRUE(IOHelper::SetData(file_, record));
    EXPECT_EQ(writes, 1);

    record.Chips += 5;
    ASSERT_TRUE(IOHelper::SetData(file_, record));
    EXPECT_EQ(writes, 2);

    // Deleted (by the data wipe or by hand) or damaged behind its back: written again.
    IOHelper::DeleteFile(file_);
    ASSERT_TRUE(IOHelper::SetData(file_, record));
    EXPECT_EQ(writes, 3);
    fs::remove(file_);
    ASSERT_TRUE(IOHelper::SetData(file_, record));
    EXPECT_EQ(writes, 4);
    WriteRaw("damaged");
    ASSERT_TRUE(IOHelper::SetData(file_, record));
    EXPECT_EQ(writes, 5);
    engine::Seams::Current().beforeRename = {};
    const auto read = IOHelper::GetData(file_);
    ASSERT_EQ(read.status, IOHelper::ReadStatus::Ok);
    EXPECT_EQ(read.record.Chips, record.Chips);
}
}  // namespace
