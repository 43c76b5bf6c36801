// Claiming the data folder: one game per folder, a private folder, no shared fallback, and an
// unusable folder refused before play starts.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/DataFolder.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::DataFolder;
namespace fs = std::filesystem;

// Names of the direct entries only, hidden files included. A set makes two listings comparable
// whatever order the directory is read in.
std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// Sets or clears environment variables for one test and puts them back afterwards.
class EnvironmentGuard {
public:
    // A null value removes the variable. The guard can be called many times for one name within a
    // test.
    void Set(const char* name, const char* value) {
        // Only the first call for a name saves its value. Later calls would otherwise save what
        // the test itself had set, and the destructor would restore that.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            // An empty optional records that the variable was not set, which is kept apart from
            // one set to an empty string.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    // Runs also when a failed ASSERT leaves the test early, so later tests in the process see the
    // original environment.
    ~EnvironmentGuard() {
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(DataFolder, ASecondGameOnTheSameFolderIsRefusedWithoutTouchingAFile) {
    testing_support::TempDir dir;
    const fs::path folder = dir.Path() / "quindle";
    std::string error;
    auto first = DataFolder::Claim(folder, error);
    ASSERT_TRUE(first) << error;
    // The claim creates the folder with access for its owner alone, mode 0700. The mask drops the
    // bits that are not permissions.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    std::ofstream(folder / "prefs.json") << "{}";
    // Taken after the first claim, so whatever that claim itself put in the folder is part of the
    // expected listing.
    const auto before = Entries(folder);
    const auto written = fs::last_write_time(folder / "prefs.json");

    // Both claims come from one process, so the lock must hold between two claims of the same
    // process as well. POSIX record locks taken with fcntl would not give that.
    EXPECT_FALSE(DataFolder::Claim(folder, error));
    EXPECT_NE(error.find("already running with the data folder " + folder.string()), std::string::npos) << error;
    EXPECT_EQ(Entries(folder), before);
    // The time of the last write catches a file rewritten with the same name, which the listing
    // alone would miss.
    EXPECT_EQ(fs::last_write_time(folder / "prefs.json"), written);

    first.reset();  // the first game ends: the folder is free again
    EXPECT_TRUE(DataFolder::Claim(folder, error)) << error;
}

TEST(DataFolder, AClaimClearsWhatAnEarlierCrashLeftHalfWritten) {
    testing_support::TempDir dir;
    fs::create_directories(dir.Path() / "Record");
    // One name lies in a subfolder, so the clean-up has to look below the top level, even though
    // this claim is given no list of subfolders.
    const char* stale[] = {"prefs.json.tmp-41-0-0a1b2c3d", "Record/GameData.sav.tmp-7-12-ffffffff"};
    // Near misses that must survive: a .tmp ending with no numbers after it, a last part that is
    // not hexadecimal, and a damaged save set aside under another ending.
    const char* kept[] = {"prefs.json", "prefs.json.tmp", "notes.tmp-1-2-xyz", "Record/GameData.sav.damaged-17"};
    for (const char* name : stale) std::ofstream(dir.Path() / name) << "half";
    for (const char* name : kept) std::ofstream(dir.Path() / name) << "whole";
    std::string error;
    ASSERT_TRUE(DataFolder::Claim(dir.Path(), error)) << error;
    for (const char* name : stale) EXPECT_FALSE(fs::exists(dir.Path() / name)) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(dir.Path() / name)) << name;
}

TEST(DataFolder, AFolderThatCannotBeUsedIsRefusedWithAClearMessage) {
    testing_support::TempDir dir;
    std::ofstream(dir.Path() / "file") << "x";
    struct Case {
        fs::path folder;
        std::string message;
    };
    fs::create_directories(dir.Path() / "game");
    // A plain file sits where the game needs a folder, so the data folder itself is usable and the
    // claim must fail on the subfolder.
    std::ofstream(dir.Path() / "game" / "Record") << "x";
    // The three rows fail at different depths: the folder is a file, its parent is a file, or a
    // subfolder inside it is a file. Each message must name the path at fault.
    const Case cases[] = {
        {dir.Path() / "file", (dir.Path() / "file").string() + " cannot be created: it is not a folder"},
        {dir.Path() / "file" / "quindle", (dir.Path() / "file" / "quindle").string() + " cannot be created"},
        {dir.Path() / "game", "Record (" + (dir.Path() / "game" / "Record").string() + ") cannot be written: it is not a folder"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The last argument lists the subfolders the game writes in; the third row depends on it.
        EXPECT_FALSE(DataFolder::Claim(c.folder, error, {"Record"})) << c.folder;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Claims `folder` in a child process as an ordinary player: when the test runs as root, as the
// user "nobody", since folder permissions do not stop root. Nothing when the user cannot be
// changed.
struct ClaimResult {
    bool claimed = false;
    std::string error;
};
// The result comes back over two channels: the child's exit code says whether the claim succeeded,
// and a pipe carries the error text. An empty optional means that the claim could not be tried,
// which callers must not take for a refusal.
std::optional<ClaimResult> ClaimAsAPlayer(const fs::path& folder, const std::vector<fs::path>& subfolders) {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() != 0) {
        ClaimResult result;
        // Without root the permissions already apply, so no child is needed. The claim is a
        // temporary and is released before the function returns.
        result.claimed = DataFolder::Claim(folder, result.error, subfolders).has_value();
        return result;
    }
    // The files are handed to the player because the permission bits under test are the owner's.
    // Under another owner, the group and other bits would decide instead.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (::chown(entry.path().c_str(), kNobody, kNobody) != 0) return std::nullopt;
    if (::chown(folder.c_str(), kNobody, kNobody) != 0) return std::nullopt;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        // The order matters: setuid gives up root, and after that the groups could no longer be
        // changed. Exit code 2 reports that the switch failed.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
        std::string error;
        const bool claimed = DataFolder::Claim(folder, error, subfolders).has_value();
        // Exit code 0 means claimed, 1 refused and 3 that the message could not be sent. The child
        // leaves with _exit so that it does not run exit handlers or flush buffers copied from the
        // test process.
        const ssize_t written = ::write(pipeFds[1], error.data(), error.size());
        ::_exit(written < 0 ? 3 : claimed ? 0 : 1);
    }
    ::close(pipeFds[1]);
    ClaimResult result;
    char buffer[512];
    // The parent has closed its own write end, so read returns 0 once the child has gone; with
    // that end open the loop would never finish. Reading before waitpid also keeps the child from
    // blocking on a full pipe.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) result.error.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    // A failed fork, a child ended by a signal and the exit codes 2 and 3 all count as not tried.
    // Only 0 and 1 are answers from the claim.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return std::nullopt;
    result.claimed = WEXITSTATUS(status) == 0;
    return result;
}

// Paths are relative to the folder and include every level, so a file added inside Record shows up
// too, which a listing of the top level would miss.
std::set<std::string> AllEntries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder)) names.insert(fs::relative(e.path(), folder).string());
    return names;
}

// A read-only Record folder used to pass the start-up check, which tested the data folder alone,
// and every save of the run then failed.
TEST(DataFolder, AFolderTheGameWritesInThatIsReadOnlyIsRefused) {
    // The same list creates the folders and goes to the claim, so each subfolder that gets locked
    // is one the claim must check.
    const std::vector<fs::path> written = {"Record", "DesktopStore"};
    for (const char* readOnly : {"", "Record", "DesktopStore"}) {
        SCOPED_TRACE(*readOnly ? readOnly : "the data folder itself");
        testing_support::TempDir dir;
        const fs::path folder = dir.Path() / "quindle";
        for (const fs::path& sub : written) fs::create_directories(folder / sub);
        std::ofstream(folder / "Record" / "GameData.sav") << "save";
        const fs::path locked = *readOnly ? folder / readOnly : folder;
        // Without write permission nothing can be created inside, but read and search permission
        // remain, so the folder can still be listed and the refusal comes from the write check
        // alone.
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
        const auto before = AllEntries(folder);
        const auto result = ClaimAsAPlayer(folder, written);
        // Write permission returns before any check or skip can leave the test, so the temporary
        // folder can still be cleaned up.
        fs::permissions(locked, fs::perms::owner_all);
        if (!result) GTEST_SKIP() << "cannot run the claim as another user than root";
        EXPECT_FALSE(result->claimed);
        // The message must name the locked folder itself. With Record locked, naming only the data
        // folder would not match.
        EXPECT_NE(result->error.find(locked.string() + " cannot be written: Permission denied"), std::string::npos)
            << result->error;
        auto after = AllEntries(folder);
        // Erasing does nothing when the file is absent, as when the data folder itself is locked
        // and no file can be created in it.
        after.erase(".lock");  // the claim's own lock file
        EXPECT_EQ(after, before) << "a refused claim changes no file";
    }
}

// A run killed during its write check left ".write-check-<pid>" behind, and every later run with
// the same process id (always so in a pid namespace) found the name taken and refused the folder.
TEST(DataFolder, AProbeLeftByAKilledRunIsClearedAndNeverBlocksTheFolder) {
    testing_support::TempDir dir;
    fs::create_directories(dir.Path() / "Record");
    // The claim below runs in this same process, so a leftover carrying this process id is the one
    // that could collide with its own check.
    const std::string pid = std::to_string(::getpid());
    // Leftovers lie both at the top and in a subfolder, with and without a random ending, and all
    // three must go.
    const std::string left[] = {".write-check-" + pid, "Record/.write-check-" + pid,
                                "Record/.write-check-" + pid + "-0a1b2c3d"};
    // The first name shares the prefix but has no process id after it, so clearing by prefix alone
    // would wrongly delete it.
    const char* kept[] = {".write-check-notes", "Record/GameData.sav"};
    for (const std::string& name : left) std::ofstream(dir.Path() / name) << "ok";
    for (const char* name : kept) std::ofstream(dir.Path() / name) << "whole";
    std::string error;
    ASSERT_TRUE(DataFolder::Claim(dir.Path(), error, {"Record"})) << error;
    for (const std::string& name : left) EXPECT_FALSE(fs::exists(dir.Path() / name)) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(dir.Path() / name)) << name;
}

// With neither variable set the folder used to fall back to a shared folder under the system's
// temporary directory, where another user could plant links.
TEST(DataFolder, WithoutHomeOrXdgDataHomeThereIsNoFallback) {
    testing_support::TempDir dir;
    EnvironmentGuard env;
    env.Set("XDG_DATA_HOME", nullptr);
    env.Set("HOME", dir.Path().c_str());
    // With only HOME set, the path is built below .local/share, the default the XDG base directory
    // specification gives for user data.
    EXPECT_EQ(DataFolder::DefaultPath(), dir.Path() / ".local" / "share" / "quindle");
    env.Set("XDG_DATA_HOME", (dir.Path() / "xdg").c_str());
    // HOME is still set here, so this shows that XDG_DATA_HOME comes first when both could be
    // used.
    EXPECT_EQ(DataFolder::DefaultPath(), dir.Path() / "xdg" / "quindle");
    env.Set("XDG_DATA_HOME", "");
    env.Set("HOME", nullptr);
    EXPECT_FALSE(DataFolder::DefaultPath());
    std::string error;
    // A claim with no folder fails with a message that names both variables, so the player learns
    // what to set.
    EXPECT_FALSE(DataFolder::Claim({}, error));
    EXPECT_NE(error.find("neither XDG_DATA_HOME nor HOME is set"), std::string::npos) << error;
}

}  // namespace
