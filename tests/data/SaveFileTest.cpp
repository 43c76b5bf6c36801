// The save file: its exact format, a full round trip of the record, and every kind of damage.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>

#include <nlohmann/json.hpp>

#include "data/IOHelper.h"
#include "engine/FileUtil.h"
#include "engine/Seams.h"
#include "tests/support/TestEngine.h"

namespace {
namespace fs = std::filesystem;
using namespace data;
// The key is 32 characters long because AES-256 takes a 256-bit key: 10 digits, 10 small letters,
// 10 capitals and 2 signs. Tests that build their own cipher text pass it in directly, while
// SetData and GetData find it through the environment variable set in SetUp, so both sides must
// use this same constant.
const std::string kKey = "0123456789abcdefghijABCDEFGHIJ+/";

// Gives each test the known key in the environment and one save path below the data directory.
// Tests either save through IOHelper::SetData or plant chosen bytes with WriteRaw, then judge what
// IOHelper::GetData makes of the file.
class SaveFileTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The last argument 1 overwrites a value already in the environment, so a key set on the
        // developer's machine cannot change the results.
        setenv("QUINDLE_SAVE_KEY", kKey.c_str(), 1);
        file_ = DataDir() / "Record" / "GameData.sav";
    }
    // The environment belongs to the whole process, so a key left behind would still be seen by
    // later tests in the same program. The steps undo SetUp in reverse order.
    void TearDown() override {
        unsetenv("QUINDLE_SAVE_KEY");
        EngineTest::TearDown();
    }
    // Puts the content on disk without going through SetData, so damaged or older saves can be
    // planted. An ofstream does not create folders, hence create_directories first. Binary mode
    // keeps "\r\n" as it is, and the temporary stream closes at the end of the statement, so the
    // bytes are on disk before GetData reads them.
    void WriteRaw(const std::string& content) {
        fs::create_directories(file_.parent_path());
        std::ofstream(file_, std::ios::binary) << content;
    }
    fs::path file_;
};

CashAsset NewRecord() {
    CashAsset record;
    // Reset supplies the starting values of a new player. A record that is only constructed
    // differs: its PlayerLevel and GoldenEggCoin are 0, where Reset gives 1 and 2000.
    record.Reset();
    return record;
}

// The saved JSON of a new record with its chips raised after the digest was taken.
std::string ChangedUnderDigest() {
    std::string json = IOHelper::SerializeObject(NewRecord());
    // The text "Chips":30 with its quotes is 10 characters, and so is its replacement, so the rest
    // of the JSON does not move. The first match is the player's own chips, since the power-up
    // entry of the same name holds 2. Were the text absent, find would give npos and replace would
    // throw instead of returning an unchanged save.
    json.replace(json.find(R"("Chips":30)"), 10, R"("Chips":99)");
    return json;
}

// Comparing the whole text pins the order of the members, the compact form without spaces and the
// fact that zero and empty members are written too. The digest is not part of ToJsonText, and
// grantedOrders does not appear while it is empty.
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

// Sets members to values that differ from those of Reset, so one that is lost on the way to disk
// or back shows up as a difference.
TEST_F(SaveFileTest, RoundTripKeepsEveryMember) {
    CashAsset record = NewRecord();
    // More than 32 bits can hold, so a narrowing anywhere on the path would change it.
    record.Chips = 5'000'000'123LL;
    record.PlayerLevel = 17;
    record.PlayerExp = 345;
    record.playBingoRoundTimesForEXP = 3;
    // The order is not the one Reset uses, where EXP comes first and NumberMore last, and one
    // count is 0. A reader that sorted the entries or dropped empty ones would fail the comparison
    // below.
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
    // Comparing the two texts covers all written members at once. The direct checks after it are
    // still needed, because a member that ToJsonText wrote wrongly could look the same on both
    // sides.
    EXPECT_EQ(read.record.ToJsonText(), record.ToJsonText());
    EXPECT_EQ(read.record.Chips, 5'000'000'123LL);
    EXPECT_EQ(read.record.powerupsInventoryDict.front().first, ObjectType::NumberMore);
    EXPECT_EQ(read.record.stagePuzzleData.at(12).targetAmount, (std::vector<int>{-1, 1, 1, -1}));
    EXPECT_TRUE(read.record.stagePuzzleData.at(3).allComplete);
}

// The whole output of a shell command, or nothing when it cannot run.
std::optional<std::string> CommandOutput(const std::string& command) {
    // Error output is thrown away so that it does not mix with the test log; only standard output
    // is collected.
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    // The loop appends exactly the n bytes that fread reports, so output with zero bytes or longer
    // than 512 bytes arrives whole. A read of 0 ends it.
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    // popen succeeds even when the program does not exist, because the shell itself starts. The
    // shell then ends with a status other than 0, and this is where that is noticed.
    if (pclose(pipe) != 0) return std::nullopt;
    return out;
}

// Checks the file with a separate implementation of the cipher and the hash, so an error made
// alike in RijndaelEncrypt and RijndaelDecrypt cannot hide.
TEST_F(SaveFileTest, FileIsOneBase64LineThatOpensslDecrypts) {
    ASSERT_TRUE(IOHelper::SetData(file_, NewRecord()));
    const std::string content = *engine::FileUtil::ReadAll(file_);
    // The permitted characters include no line break, so this also proves that the file is a
    // single line without a newline at its end.
    EXPECT_EQ(content.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    // AES works on blocks of 16 bytes, so padded cipher text must be a whole number of them.
    EXPECT_EQ(IOHelper::Base64Decode(content)->size() % 16, 0u);

    std::string hexKey;
    // The openssl option -K wants the key as hex digits: 32 bytes become 64 digits, for example
    // '0' becomes "30". The unsigned char keeps %02x from seeing a negative number, and buf has
    // room for two digits and the closing zero.
    for (unsigned char c : kKey) {
        char buf[3];
        std::snprintf(buf, sizeof buf, "%02x", c);
        hexKey += buf;
    }
    // With -K the bytes are used as the key directly, without a password step. -A tells openssl to
    // expect the Base64 on one line, and the quotes keep a path with spaces in one piece.
    const auto plain = CommandOutput("openssl enc -d -aes-256-ecb -K " + hexKey + " -nosalt -base64 -A -in '" +
                                     file_.string() + "'");
    if (!plain) GTEST_SKIP() << "openssl command unavailable";
    // The record's compact JSON, closed by the digest member: the SHA-256 of that JSON alone.
    const std::string json = NewRecord().ToJsonText();
    // Drops the closing brace, because the digest member is inserted before it: {"a":1} would be
    // saved as {"a":1,"PayloadSha256":"..."}.
    const std::string payload = json.substr(0, json.size() - 1);
    ASSERT_EQ(plain->substr(0, payload.size()), payload);
    const std::string digest = plain->substr(payload.size());
    // regex_match must match the whole rest, so the digest is the last member and nothing follows
    // the brace. Its hex digits are small letters.
    EXPECT_TRUE(std::regex_match(digest, std::regex(R"(,"PayloadSha256":"[0-9a-f]{64}"\})"))) << digest;
    // Written in binary and without a newline, since one extra byte would give a different hash.
    std::ofstream(DataDir() / "payload.json", std::ios::binary) << json;
    const auto sha = CommandOutput("openssl dgst -sha256 -r '" + (DataDir() / "payload.json").string() + "'");
    ASSERT_TRUE(sha);
    // The text before the hash, from the comma to the opening quote, is 18 characters: the comma,
    // the 15 of the quoted name, the colon and a quote. With -r openssl prints the 64 hex digits
    // first, so they start at 0 there.
    EXPECT_EQ(digest.substr(18, 64), sha->substr(0, 64));
}

// With no integrity check, blocks of the cipher text swapped or dropped gave a save that still
// deciphered and parsed, and the player's level and chips were silently replaced.
TEST_F(SaveFileTest, CipherBlocksSwappedOrDroppedAreRefused) {
    CashAsset record = NewRecord();
    record.Chips = 123456;
    record.PlayerLevel = 12;
    // The puzzle makes the text longer, which gives more blocks whose exchange can still leave
    // valid JSON.
    record.stagePuzzleData[3] = PuzzleItem{3, 2, {1, -1, 1, 1, -1, -1}, false};
    ASSERT_TRUE(IOHelper::SetData(file_, record));
    // Works on the decoded bytes, because block borders do not show in the Base64 text. In ECB
    // mode each block is enciphered by itself, so moving one leaves the others readable.
    const std::string cipher = *IOHelper::Base64Decode(*engine::FileUtil::ReadAll(file_));
    const size_t blocks = cipher.size() / 16;
    auto block = [&](size_t i) { return cipher.substr(16 * i, 16); };
    std::vector<std::string> damaged;
    for (size_t i = 0; i < blocks; ++i) {
        // For the last block the second substr starts exactly at the end and gives an empty
        // string, which is allowed. A cipher text of 4 blocks gives 4 drops and at most 6 swaps.
        damaged.push_back(cipher.substr(0, 16 * i) + cipher.substr(16 * (i + 1)));  // block i dropped
        for (size_t j = i + 1; j < blocks; ++j) {
            // Swapping two equal blocks gives back the undamaged save, which would rightly load as
            // Ok and fail the test.
            if (block(i) == block(j)) continue;
            std::string swapped = cipher;
            // block() reads from the untouched cipher, so the second replace still gets the old
            // block i after the first has overwritten its place in the copy.
            swapped.replace(16 * i, 16, block(j));
            swapped.replace(16 * j, 16, block(i));
            damaged.push_back(swapped);
        }
    }
    int parsed = 0;  // damaged saves whose text is still JSON: those only the digest can catch
    for (const std::string& bytes : damaged) {
        const std::string text = IOHelper::Base64Encode(bytes);
        // Counts the cases that pass both deciphering and parsing. Without at least one of them
        // the loop would prove nothing about the digest, which is what the check after the loop
        // guards.
        if (const auto plain = IOHelper::RijndaelDecrypt(text, kKey);
            plain && nlohmann::json::accept(*plain))
            ++parsed;
        WriteRaw(text);
        const auto read = IOHelper::GetData(file_);
        // The deciphered text is printed when a damaged save gets through; value_or is needed
        // because deciphering may itself have failed.
        ASSERT_EQ(read.status, IOHelper::ReadStatus::Damaged) << IOHelper::RijndaelDecrypt(text, kKey).value_or("");
    }
    EXPECT_GT(parsed, 0) << "the record is too small to show the damage the digest catches";
}

// Saves written before the digest, and saves edited by hand without it, still load.
TEST_F(SaveFileTest, ASaveWithoutTheDigestLoadsAndTheNextSaveAddsIt) {
    CashAsset record = NewRecord();
    record.Chips = 777;
    record.stagePuzzleData[5] = PuzzleItem{5, 1, {1, -1}, false};
    record.AddGrantedOrder("DT-0a1b");  // a member written only when set
    // Encrypting ToJsonText directly leaves out the step that adds the digest, which gives the
    // older form of the save.
    WriteRaw(IOHelper::RijndaelEncrypt(record.ToJsonText(), kKey));
    const auto read = IOHelper::GetData(file_);
    ASSERT_EQ(read.status, IOHelper::ReadStatus::Ok) << read.error;
    EXPECT_EQ(read.record.ToJsonText(), record.ToJsonText());

    // The record equals what the file already holds, but the file has no digest, so this save must
    // write all the same. With a sealed file the same call writes nothing, as
    // AnUnchangedRecordIsNotWrittenAgain shows.
    ASSERT_TRUE(IOHelper::SetData(file_, read.record));
    const auto plain = IOHelper::RijndaelDecrypt(*engine::FileUtil::ReadAll(file_), kKey);
    ASSERT_TRUE(plain);
    EXPECT_NE(plain->find(R"(,"PayloadSha256":")"), std::string::npos);
    EXPECT_EQ(IOHelper::GetData(file_).record.ToJsonText(), record.ToJsonText());
}

TEST_F(SaveFileTest, LineBreaksAndATrailingNewlineAreIgnored) {
    const std::string text = IOHelper::RijndaelEncrypt(NewRecord().ToJsonText(), kKey);
    std::string broken;
    // Breaks the text after every 16 characters; substr shortens the last piece by itself. With
    // the newline added below, the file ends in "\r\n\n".
    for (size_t i = 0; i < text.size(); i += 16) broken += text.substr(i, 16) + "\r\n";
    WriteRaw(broken + "\n");
    const auto read = IOHelper::GetData(file_);
    ASSERT_EQ(read.status, IOHelper::ReadStatus::Ok) << read.error;
    EXPECT_EQ(read.record.Chips, 30);
}

// The cases fail at successive stages of the read: Base64, cipher, JSON, then digest and members.
// All of them must end in Damaged with an error text, while a file that is not there has its own
// status.
TEST_F(SaveFileTest, EveryKindOfDamageIsReported) {
    const std::string good = IOHelper::RijndaelEncrypt(NewRecord().ToJsonText(), kKey);
    // Changing one byte of cipher text scrambles the whole 16-byte block it belongs to, so
    // altering the last byte garbles the block that holds the padding.
    std::string flipped = *IOHelper::Base64Decode(good);
    flipped[flipped.size() - 1] ^= 0x55;  // last block: padding no longer valid (almost surely)
    // Both digest cases decipher and parse without trouble, so only the digest check can refuse
    // them. The last case has no digest at all, which is allowed for older saves; there the
    // unknown member name is the sign of damage.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"bad Base64", "!!!not base64!!!"},
        {"Base64 of a wrong length", good.substr(0, good.size() - 1)},
        {"wrong key", IOHelper::RijndaelEncrypt(NewRecord().ToJsonText(), std::string(32, 'k'))},
        {"cipher text not a multiple of 16", IOHelper::Base64Encode("short")},
        {"bad padding", IOHelper::Base64Encode(flipped)},
        {"malformed JSON", IOHelper::RijndaelEncrypt("{\"Chips\":30", kKey)},
        {"JSON that is not an object", IOHelper::RijndaelEncrypt("[1,2]", kKey)},
        {"contents changed under their digest", IOHelper::RijndaelEncrypt(ChangedUnderDigest(), kKey)},
        {"a digest that is not text", IOHelper::RijndaelEncrypt(R"({"Chips":30,"PayloadSha256":7})", kKey)},
        {"no digest and a member the record does not have", IOHelper::RijndaelEncrypt(R"({"Chips":30,"Chipz":1})", kKey)},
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

// Sealing the text makes it count as intact, so oddities in it are tolerated: the unknown member
// "extra" is ignored here, although an unknown member without a digest is reported as damage.
TEST_F(SaveFileTest, MissingAndOddMembersKeepDefaults) {
    WriteRaw(IOHelper::RijndaelEncrypt(
        IOHelper::Seal(nlohmann::ordered_json::parse(
            R"({"Chips":77,"PlayerLevel":"high","powerupsInventoryDict":{"Sun":1,"Bogus":3,"EXP":2},"extra":1,"stagePuzzleData":null})")),
        kKey));
    const auto read = IOHelper::GetData(file_);
    ASSERT_EQ(read.status, IOHelper::ReadStatus::Ok);
    EXPECT_EQ(read.record.Chips, 77);
    EXPECT_EQ(read.record.PlayerLevel, 0) << "a member of the wrong kind keeps the constructed value";
    // Sun and EXP stay in the order of the file, and Bogus is dropped because it names no known
    // type: three entries in, two out.
    ASSERT_EQ(read.record.powerupsInventoryDict.size(), 2u);
    EXPECT_EQ(read.record.powerupsInventoryDict[0].first, ObjectType::Sun);
    EXPECT_EQ(read.record.GoldenEggCoin, 0) << "missing members are not Reset values";
    EXPECT_TRUE(read.record.stagePuzzleData.empty());
}

// Covers three sides of the list: a save without it, trimming to the newest entries when adding,
// and the filtering of bad entries when loading.
TEST_F(SaveFileTest, GrantedOrdersAreAnOptionalLastMemberKeptToTheLatest) {
    // A save of the older format (no such member) loads with none.
    WriteRaw(IOHelper::RijndaelEncrypt(NewRecord().ToJsonText(), kKey));
    auto read = IOHelper::GetData(file_);
    ASSERT_EQ(read.status, IOHelper::ReadStatus::Ok);
    EXPECT_TRUE(read.record.grantedOrders.empty());

    CashAsset record = NewRecord();
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(record.AddGrantedOrder("DT-" + std::to_string(i)));
    // Refused tokens must not push out an older one, so the size and both ends are checked only
    // after these two calls.
    EXPECT_FALSE(record.AddGrantedOrder(""));
    EXPECT_FALSE(record.AddGrantedOrder(std::string(CashAsset::kMaxOrderTokenLength + 1, 't')));
    ASSERT_EQ(record.grantedOrders.size(), CashAsset::kMaxGrantedOrders);
    // Of DT-0 to DT-39 the first eight have been pushed out, which leaves 32 entries from DT-8 to
    // DT-39.
    EXPECT_EQ(record.grantedOrders.front(), "DT-8");
    EXPECT_EQ(record.grantedOrders.back(), "DT-39");
    std::string tail = R"("Week_GetTripleBingos":0,"grantedOrders":[)";
    // Each piece closes its own quote and only the first goes without a comma, giving
    // "DT-8","DT-9" and so on.
    for (int i = 8; i < 40; ++i) tail += (i > 8 ? ",\"DT-" : "\"DT-") + std::to_string(i) + "\"";
    tail += "]}";
    const std::string json = record.ToJsonText();
    // std::min keeps the unsigned subtraction from wrapping when the text is shorter than the
    // tail; the comparison then fails normally instead of substr throwing.
    EXPECT_EQ(json.substr(json.size() - std::min(json.size(), tail.size())), tail);
    ASSERT_TRUE(IOHelper::SetData(file_, record));
    read = IOHelper::GetData(file_);
    ASSERT_EQ(read.status, IOHelper::ReadStatus::Ok);
    EXPECT_EQ(read.record.grantedOrders, record.grantedOrders);

    // Of the six entries the number, the empty text, the text one character too long and the
    // second "A" are dropped. That leaves A and B in their order.
    WriteRaw(IOHelper::RijndaelEncrypt(
        R"({"Chips":5,"grantedOrders":["A",7,"",")" + std::string(CashAsset::kMaxOrderTokenLength + 1, 't') + R"(","A","B"]})",
        kKey));
    read = IOHelper::GetData(file_);
    ASSERT_EQ(read.status, IOHelper::ReadStatus::Ok);
    EXPECT_EQ(read.record.grantedOrders, (std::vector<std::string>{"A", "B"}));
}

TEST_F(SaveFileTest, ShippedKeySettingIsUsableAndABadKeyDisablesSaving) {
    // Without the variable SecretKey has to fall back on the shipped setting, which must also be
    // 32 characters long.
    unsetenv("QUINDLE_SAVE_KEY");
    const auto shipped = IOHelper::SecretKey();
    ASSERT_TRUE(shipped.has_value());
    EXPECT_EQ(shipped->size(), 32u);

    // A variable that is set but unusable does not fall back on the shipped key: there is no key,
    // SetData returns false and no file appears.
    setenv("QUINDLE_SAVE_KEY", "too short", 1);
    EXPECT_FALSE(IOHelper::SecretKey());
    EXPECT_FALSE(IOHelper::SetData(file_, NewRecord()));
    EXPECT_FALSE(fs::exists(file_));
}

}  // namespace

namespace {
TEST_F(SaveFileTest, AnUnchangedRecordIsNotWrittenAgain) {
    int writes = 0;
    // A write reaches this hook just before its rename, so counting the calls counts the writes.
    // Returning true lets the rename go ahead.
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
    // Removed without telling IOHelper, so SetData can only notice by looking at the disk;
    // remembering the last saved text would not be enough.
    fs::remove(file_);
    ASSERT_TRUE(IOHelper::SetData(file_, record));
    EXPECT_EQ(writes, 4);
    // WriteRaw writes the file directly and never reaches the hook, so the count rises only
    // through the SetData that repairs the file.
    WriteRaw("damaged");
    ASSERT_TRUE(IOHelper::SetData(file_, record));
    EXPECT_EQ(writes, 5);
    // The hook refers to the local variable writes and must be cleared before the test returns, or
    // a later save would touch a variable that no longer exists.
    engine::Seams::Current().beforeRename = {};
    const auto read = IOHelper::GetData(file_);
    ASSERT_EQ(read.status, IOHelper::ReadStatus::Ok);
    EXPECT_EQ(read.record.Chips, record.Chips);
}
}  // namespace
