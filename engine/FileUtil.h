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
    // Whole file as bytes in a string, or nothing when it cannot be read.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);

    // Writes `contents` to a temporary file beside `path`, flushes it to disk and renames it
    // over `path`, so that a crash leaves either the old file or the new one, never a torn one.
    // Creates missing folders. Returns false (and logs) on failure; the old file is untouched.
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view contents);

    // Moves a file that could not be read aside as "<name>.damaged-<time>" and returns the new
    // path (empty on failure).
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

    // Test seam: called after the temporary file is written and before the rename; returning
    // false simulates a crash at that point (the rename never happens).
    using CrashHook = std::function<bool(const std::filesystem::path& tempPath)>;
    static void SetCrashHookForTest(CrashHook hook);
};

}  // namespace engine
