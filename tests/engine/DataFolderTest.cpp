// Claiming the data folder: one game per folder, a private folder, no shared fallback, and an
// unusable folder refused before play starts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/DataFolder.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::DataFolder;
namespace fs = std::filesystem;

std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// Sets or clears environment variables for one test and puts them back afterwards.
class EnvironmentGuard {
public:
    void Set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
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
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    std::ofstream(folder / "prefs.json") << "{}";
    const auto before = Entries(folder);
    const auto written = fs::last_write_time(folder / "prefs.json");

    EXPECT_FALSE(DataFolder::Claim(folder, error));
    EXPECT_NE(error.find("already running with the data folder " + folder.string()), std::string::npos) << error;
    EXPECT_EQ(Entries(folder), before);
    EXPECT_EQ(fs::last_write_time(folder / "prefs.json"), written);

    first.reset();  // the first game ends: the folder is free again
    EXPECT_TRUE(DataFolder::Claim(folder, error)) << error;
}

TEST(DataFolder, AClaimClearsWhatAnEarlierCrashLeftHalfWritten) {
    testing_support::TempDir dir;
    fs::create_directories(dir.Path() / "Record");
    const char* stale[] = {"prefs.json.tmp-41-0-0a1b2c3d", "Record/GameData.sav.tmp-7-12-ffffffff"};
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
        const char* message;
    };
    const Case cases[] = {
        {dir.Path() / "file", "cannot be created: it is not a folder"},
        {dir.Path() / "file" / "quindle", "cannot be created"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(DataFolder::Claim(c.folder, error)) << c.folder;
        EXPECT_NE(error.find(c.folder.string() + " " + c.message), std::string::npos) << error;
    }
}

TEST(DataFolder, AReadOnlyFolderIsRefused) {
    testing_support::TempDir dir;
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root: the read-only case needs another user";
    const fs::path readOnly = dir.Path() / "readonly";
    fs::create_directory(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(DataFolder::Claim(readOnly, error));
    EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
    EXPECT_TRUE(Entries(readOnly).empty());
    fs::permissions(readOnly, fs::perms::owner_all);
}

// With neither variable set the folder used to fall back to a shared folder under the system's
// temporary directory, where another user could plant links.
TEST(DataFolder, WithoutHomeOrXdgDataHomeThereIsNoFallback) {
    testing_support::TempDir dir;
    EnvironmentGuard env;
    env.Set("XDG_DATA_HOME", nullptr);
    env.Set("HOME", dir.Path().c_str());
    EXPECT_EQ(DataFolder::DefaultPath(), dir.Path() / ".local" / "share" / "quindle");
    env.Set("XDG_DATA_HOME", (dir.Path() / "xdg").c_str());
    EXPECT_EQ(DataFolder::DefaultPath(), dir.Path() / "xdg" / "quindle");
    env.Set("XDG_DATA_HOME", "");
    env.Set("HOME", nullptr);
    EXPECT_FALSE(DataFolder::DefaultPath());
    std::string error;
    EXPECT_FALSE(DataFolder::Claim({}, error));
    EXPECT_NE(error.find("neither XDG_DATA_HOME nor HOME is set"), std::string::npos) << error;
}

}  // namespace
