// The file helpers behind every save: private temporary files, durable folder entries and
// reads that refuse anything but a regular file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::FileUtil;
namespace fs = std::filesystem;

class FileUtilTest : public ::testing::Test {
protected:
    // The hooks are set on FileUtil itself, not on an object of the test, and their lambdas refer
    // to locals of the test body. Left in place, they would run in the next test with dangling
    // references.
    void TearDown() override {
        FileUtil::SetCrashHookForTest({});
        FileUtil::SetFolderSyncObserverForTest({});
        FileUtil::SetWriteFaultForTest({});
    }
    testing_support::TempDir dir;
};

TEST_F(FileUtilTest, TemporaryFilesHaveNamesOfTheirOwnAndNeverFollowALink) {
    const fs::path file = dir.Path() / "prefs.json";
    const fs::path victim = dir.Path() / "victim.txt";
    std::ofstream(victim) << "precious";
    // A link planted under the name every save used to write through.
    fs::create_symlink(victim, dir.Path() / "prefs.json.tmp");
    std::vector<fs::path> temps;
    // The hook is handed the temporary file's path during the save, which is the only chance to
    // look at it before it takes the final name. With true returned, the save goes on to succeed.
    FileUtil::SetCrashHookForTest([&](const fs::path& temp) {
        temps.push_back(temp);
        EXPECT_FALSE(fs::is_symlink(temp));
        return true;
    });
    ASSERT_TRUE(FileUtil::WriteAtomically(file, "one"));
    ASSERT_TRUE(FileUtil::WriteAtomically(file, "two"));
    // Had a save written through the planted link, this file would now hold "one" or "two".
    EXPECT_EQ(FileUtil::ReadAll(victim), "precious");
    EXPECT_EQ(FileUtil::ReadAll(file), "two");
    ASSERT_EQ(temps.size(), 2u);
    EXPECT_NE(temps[0], temps[1]);
    EXPECT_EQ(temps[0].parent_path(), dir.Path());
    EXPECT_EQ(temps[0].filename().string().rfind("prefs.json.tmp-", 0), 0u) << temps[0];
}

// Two writers of one file (two games on one folder, before the folder lock) used to share one
// temporary file opened with truncation, so readers saw torn files.
TEST_F(FileUtilTest, ConcurrentWritersNeverLeaveATornFile) {
    const fs::path file = dir.Path() / "GameData.sav";
    // The texts differ in letter and in length, so a mixture, a cut-off text or an empty file
    // equals neither of them.
    const std::string a(200000, 'a'), b(150000, 'b');
    // The file exists before the reader starts, so a read without a result is a real failure and
    // may count as torn.
    ASSERT_TRUE(FileUtil::WriteAtomically(file, a));
    std::atomic<bool> done{false};
    // A plain int is enough: only the reader thread changes it, and the test looks at it after
    // joining that thread.
    int torn = 0;
    std::thread reader([&] {
        while (!done) {
            const auto text = FileUtil::ReadAll(file);
            if (!text || (*text != a && *text != b)) ++torn;
        }
    });
    auto writer = [&](const std::string& text) {
        // The results are ignored because only what the reader sees matters. The two writers make
        // 50 replacements between them.
        for (int i = 0; i < 25; ++i) FileUtil::WriteAtomically(file, text);
    };
    std::thread w1(writer, a), w2(writer, b);
    w1.join();
    w2.join();
    // Set only after both writers have ended, so the reader keeps checking for as long as there
    // are writes.
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0);
}

TEST_F(FileUtilTest, NewFoldersAndMovedFilesAreFlushedInTheirParentFolder) {
    std::vector<fs::path> synced;
    FileUtil::SetFolderSyncObserverForTest([&](const fs::path& folder) { synced.push_back(folder); });
    const fs::path record = dir.Path() / "Record";
    ASSERT_TRUE(FileUtil::CreateFolders(record));
    ASSERT_EQ(synced.size(), 1u);
    EXPECT_EQ(synced[0], dir.Path()) << "the new Record entry is made durable in the data folder";
    // The mask drops bits other than the permission bits; what remains must be 0700, so group and
    // others get no access.
    EXPECT_EQ(fs::status(record).permissions() & fs::perms::all, fs::perms::owner_all);

    synced.clear();
    std::ofstream(record / "GameData.sav") << "junk";
    const fs::path aside = FileUtil::MoveAside(record / "GameData.sav");
    ASSERT_FALSE(aside.empty());
    // The old and the new name lie in the same folder, so one flush of Record covers both.
    ASSERT_EQ(synced.size(), 1u);
    EXPECT_EQ(synced[0], record);
}

// A failed write used to give the caller no reason to show the player.
TEST_F(FileUtilTest, AFailedWriteSaysWhyAndLeavesTheOldFileAlone) {
    const fs::path file = dir.Path() / "Record" / "GameData.sav";
    // Record does not exist yet, so this save also has to create the parent folder.
    ASSERT_TRUE(FileUtil::WriteAtomically(file, "old"));
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        fs::path target;
        std::string reason;
    };
    const Case cases[] = {
        {"a full disk", [] { FileUtil::SetWriteFaultForTest([](const fs::path&) { return ENOSPC; }); }, file,
         "No space left on device"},
        {"a file where the folder should be", [&] { std::ofstream(dir.Path() / "Taken") << "x"; },
         dir.Path() / "Taken" / "GameData.sav", "Not a directory"},
    };
    // Opened before the loop because each reason must reach the log as well as the caller's
    // string.
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.breakIt();
        std::string failure;
        EXPECT_FALSE(FileUtil::WriteAtomically(c.target, "new", &failure));
        EXPECT_EQ(failure, c.reason);
        EXPECT_TRUE(log.Contains(c.reason));
        // Without this reset the injected disk error would still be in force in the second case,
        // which must fail for its own reason.
        FileUtil::SetWriteFaultForTest({});
    }
    EXPECT_EQ(FileUtil::ReadAll(file), "old");
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        EXPECT_EQ(entry.path(), file) << "no temporary file is left behind";
}

TEST_F(FileUtilTest, OnlyRegularFilesCanBeRead) {
    const fs::path pipe = dir.Path() / "pipe";
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(FileUtil::ReadAll(pipe)) << "a pipe must not block the reader";
    EXPECT_FALSE(FileUtil::ReadAll(dir.Path()));
    EXPECT_FALSE(FileUtil::ReadAll(dir.Path() / "missing"));
    // The unnamed stream creates the file and closes it at once. An empty file reads as an empty
    // string, which differs from the missing file's lack of a result.
    std::ofstream(dir.Path() / "empty");
    EXPECT_EQ(FileUtil::ReadAll(dir.Path() / "empty"), "");
}

}  // namespace
