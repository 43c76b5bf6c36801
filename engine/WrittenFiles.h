#pragma once
// Remembers the bytes last written to (or read from) a file, so that a save whose contents did
// not change can skip the write (and its fsync and rename). A file counts as unchanged only
// while it still has the size and modification time it had when it was remembered: a file
// deleted, replaced or edited by anything else is written again.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class WrittenFiles {
public:
    // True when `contents` are the bytes remembered for `file` and the file is untouched since.
    static bool Unchanged(const std::filesystem::path& file, std::string_view contents);
    // Records that `file` now holds `contents` (call after a successful write or read).
    static void Remember(const std::filesystem::path& file, std::string_view contents);
    static void Forget(const std::filesystem::path& file);
};

}  // namespace engine
