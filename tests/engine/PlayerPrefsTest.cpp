// The preference store: typed values, persistence across runs, crashes between writes and
// damaged files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Seams.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::FileUtil;
using engine::PlayerPrefs;
namespace fs = std::filesystem;

class PlayerPrefsTest : public testing_support::EngineTest {
protected:
    fs::path File() const { return DataDir() / "prefs.json"; }
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(DataDir()))
            if (entry.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) out.push_back(entry.path());
        return out;
    }
    static std::string Read(const fs::path& p) { return FileUtil::ReadAll(p).value_or("<missing>"); }
};

TEST_F(PlayerPrefsTest, TypedValuesSurviveARestart) {
    PlayerPrefs::SetInt("coins", -42);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "Ann \"the\" player\n");
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    EXPECT_EQ(PlayerPrefs::GetFloat("coins", 9.0f), 9.0f) << "another type reads as the default";
    EXPECT_EQ(PlayerPrefs::GetString("missing", "dflt"), "dflt");
    RestartEngine();  // shutdown saves
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), -42);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann \"the\" player\n");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_TRUE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::DeleteAll();
    RestartEngine();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
}

TEST_F(PlayerPrefsTest, ACrashBetweenWritesLeavesTheOldFileOrTheNewOneNeverATornOne) {
    PlayerPrefs::SetInt("level", 1);
    PlayerPrefs::Save();
    const std::string oldFile = Read(File());

    // The crash strikes after the new contents went to the temporary file, before it replaces
    // the old file: at that moment the old file must be whole, and a new run reads it.
    std::string seenDuringWrite;
    engine::Seams::Current().beforeRename = [&](const fs::path&) {
        seenDuringWrite = Read(File());
        return false;
    };
    PlayerPrefs::SetInt("level", 2);
    PlayerPrefs::SetString("note", std::string(100000, 'x'));
    PlayerPrefs::Save();
    EXPECT_EQ(seenDuringWrite, oldFile);
    EXPECT_EQ(Read(File()), oldFile);
    PlayerPrefs::Open(File());  // the next run
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("note"));

    // Without a crash the new file replaces the old one whole, stale temporary or not.
    engine::Seams::Current().beforeRename = {};
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::Save();
    PlayerPrefs::Open(File());
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(PlayerPrefsTest, ADamagedFileGivesDefaultsIsKeptAsideAndLoggedOnce) {
    const std::string bad[] = {
        "",
        "not json at all",
        R"({"version":1,"values":{"a":{"i":1})",              // cut short
        R"({"version":1,"values":{"a":{"i":"one"}}})",        // wrong type
        R"({"version":1,"values":{"a":{"i":1,"f":2}}})",      // two values
        R"({"version":1,"values":{"a":{"i":99999999999}}})",  // not an int
        R"({"version":1,"values":{"a":{"f":1e300}}})",        // not a float
        R"({"version":1,"values":[]})",
        R"([1,2,3])",
    };
    for (const std::string& text : bad) {
        for (const auto& old : DamagedCopies()) fs::remove(old);
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << text;
        engine::LogCapture log;
        RestartEngine();
        EXPECT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_FALSE(PlayerPrefs::HasKey("a")) << text;
        const auto aside = DamagedCopies();
        ASSERT_EQ(aside.size(), 1u) << text;
        EXPECT_EQ(Read(aside[0]), text);
        // The game goes on: the store works and writes a good file again.
        PlayerPrefs::SetInt("a", 5);
        PlayerPrefs::Save();
        PlayerPrefs::Open(File());
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 5) << text;
    }
}

// A file that exists but cannot be read used to count as "no file yet" and was replaced by
// defaults at the next save, losing the player's id, name and settings.
TEST_F(PlayerPrefsTest, AFileThatCannotBeReadIsKeptAndNeverOverwritten) {
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);  // exists, yet reading it gives nothing
    engine::LogCapture log;
    RestartEngine();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(File().string() + " cannot be read"), std::string::npos) << log.Lines()[0];
    const auto aside = DamagedCopies();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::is_fifo(aside[0])) << "the unreadable file itself is kept";
    PlayerPrefs::SetString("name", "Ann");
    PlayerPrefs::Save();
    PlayerPrefs::Open(File());
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
}

// SetString with text that is not UTF-8 made Save() throw, and Save runs unguarded at
// shut-down: the game aborted.
TEST_F(PlayerPrefsTest, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
    PlayerPrefs::SetString("k", "Bob\xff");
    PlayerPrefs::SetInt("level", 3);
    EXPECT_NO_THROW(PlayerPrefs::Save());
    PlayerPrefs::Open(File());
    EXPECT_EQ(PlayerPrefs::GetString("k"), "Bob\xEF\xBF\xBD");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(PlayerPrefsTest, NonFiniteFloatsAreRefusedSoTheFileStaysReadable) {
    PlayerPrefs::SetFloat("speed", 1.5f);
    engine::LogCapture log;
    PlayerPrefs::SetFloat("speed", std::nanf(""));
    PlayerPrefs::SetFloat("other", INFINITY);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(PlayerPrefs::GetFloat("speed"), 1.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("other"));
    PlayerPrefs::Save();
    PlayerPrefs::Open(File());
    EXPECT_EQ(PlayerPrefs::GetFloat("speed"), 1.5f);
    EXPECT_TRUE(DamagedCopies().empty());
}

}  // namespace

// Counts the atomic writes that reach the rename (the crash hook sees every one).
class WriteCounter {
public:
    WriteCounter() {
        engine::Seams::Current().beforeRename = [this](const fs::path&) {
            ++writes;
            return true;
        };
    }
    ~WriteCounter() { engine::Seams::Current().beforeRename = {}; }
    int writes = 0;
};

TEST_F(PlayerPrefsTest, SaveWritesOnlyWhenTheContentsDiffer) {
    PlayerPrefs::SetInt("level", 1);
    PlayerPrefs::Save();
    WriteCounter counter;
    PlayerPrefs::SetInt("level", 2);
    PlayerPrefs::SetInt("level", 1);  // changed and changed back
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("extra", 5);
    PlayerPrefs::DeleteKey("extra");
    PlayerPrefs::Save();
    EXPECT_EQ(counter.writes, 0);

    PlayerPrefs::SetInt("level", 2);
    PlayerPrefs::Save();
    EXPECT_EQ(counter.writes, 1);

    // A file removed or rewritten behind the store's back is written again.
    fs::remove(File());
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::SetInt("level", 2);
    PlayerPrefs::Save();
    EXPECT_EQ(counter.writes, 2);
    EXPECT_EQ(Read(File()).find("\"level\":{\"i\":2}") != std::string::npos, true) << Read(File());
    std::ofstream(File(), std::ios::trunc) << "{}";
    PlayerPrefs::SetInt("level", 9);
    PlayerPrefs::SetInt("level", 2);
    PlayerPrefs::Save();
    EXPECT_EQ(counter.writes, 3);

    // A new run that changes nothing writes nothing, at start or at exit.
    RestartEngine();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
    PlayerPrefs::SetInt("level", 2);
    PlayerPrefs::Save();
    RestartEngine();
    EXPECT_EQ(counter.writes, 3);
}

TEST_F(PlayerPrefsTest, DeferredSavesWriteOnceWhenTheLastScopeEnds) {
    WriteCounter counter;
    {
        const PlayerPrefs::DeferredSaves outer;
        {
            const PlayerPrefs::DeferredSaves inner;
            for (int i = 0; i < 10; ++i) {
                PlayerPrefs::SetInt("round", i);
                PlayerPrefs::Save();
            }
        }
        EXPECT_EQ(counter.writes, 0);
        EXPECT_EQ(Read(File()), "<missing>");
    }
    EXPECT_EQ(counter.writes, 1);
    PlayerPrefs::Open(File());
    EXPECT_EQ(PlayerPrefs::GetInt("round"), 9);

    PlayerPrefs::OpenInMemory();
    PlayerPrefs::SetInt("round", 42);
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("round"), 42);
    EXPECT_EQ(counter.writes, 1);
    EXPECT_TRUE(PlayerPrefs::FilePath().empty());
}
