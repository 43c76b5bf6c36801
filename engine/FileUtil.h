#pragma once
// Small file helpers shared by everything that keeps data on disk.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileUtil {
public:
    // Whole file as bytes in a string, or nothing when it cannot be read (anything but a
    // regular file counts as unreadable; a pipe or device never blocks the reader).
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);

    // Creates the folder and its missing parents (private to the user) and flushes each new
    // entry to disk in its parent folder. True when the folder exists afterwards.
    static bool CreateFolders(const std::filesystem::path& folder);

    // Writes `contents` to a temporary file beside `path`, flushes it to disk and renames it
    // over `path`, so that a crash leaves either the old file or the new one, never a torn one.
    // The temporary file has a name of its own ("<name>.tmp-<pid>-<n>-<random>") and is created
    // exclusively, never through a link. Creates missing folders (CreateFolders). Returns false
    // (and logs) on failure, with the system's reason in `failure` when given ("No space left on
    // device"); the old file is untouched.
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view contents,
                                std::string* failure = nullptr);

    // Removes the temporary files a crash in WriteAtomically left in `folder` (names ending in
    // ".tmp-<pid>-<n>-<random>"); only safe while no other process writes there. Returns how
    // many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);

    // Moves a file that could not be read aside as "<name>.damaged-<time>", flushes the move to
    // disk and returns the new path (empty on failure).
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

    // Test seam: called after the temporary file is written and before the rename; returning
    // false simulates a crash at that point (the rename never happens).
    using CrashHook = std::function<bool(const std::filesystem::path& tempPath)>;
    static void SetCrashHookForTest(CrashHook hook);
    // Test seam: asked before each WriteAtomically writes its temporary file; a non-zero error
    // number fails that write as the system would (a full disk: ENOSPC), temporary file removed.
    using WriteFault = std::function<int(const std::filesystem::path& path)>;
    static void SetWriteFaultForTest(WriteFault fault);
    // Test seam: told of every folder flushed to disk (after an entry in it was made or moved).
    using FolderSyncObserver = std::function<void(const std::filesystem::path& folder)>;
    static void SetFolderSyncObserverForTest(FolderSyncObserver observer);
};

}  // namespace engine
