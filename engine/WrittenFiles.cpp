#include "engine/WrittenFiles.h"

#include <sys/stat.h>

#include <map>
#include <optional>

#include "engine/Engine.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
// What tells a file apart from the one remembered without reading it: a write in place changes
// its size or modification time, a replacement its inode.
struct Stamp {
    uintmax_t size = 0;
    int64_t modifiedSeconds = 0;
    int64_t modifiedNanoseconds = 0;
    uintmax_t inode = 0;
    uintmax_t device = 0;
    bool operator==(const Stamp&) const = default;
};

struct Known {
    std::string contents;
    Stamp stamp;
};

// Held per engine: a new run writes every file once before it trusts what it remembers.
struct Remembered {
    std::map<fs::path, Known> files;
};
std::map<fs::path, Known>& Files() { return Engine::Local<Remembered>().files; }

std::optional<Stamp> StampOf(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return Stamp{static_cast<uintmax_t>(info.st_size), static_cast<int64_t>(info.st_mtim.tv_sec),
                 static_cast<int64_t>(info.st_mtim.tv_nsec), static_cast<uintmax_t>(info.st_ino),
                 static_cast<uintmax_t>(info.st_dev)};
}
}  // namespace

bool WrittenFiles::Unchanged(const fs::path& file, std::string_view contents) {
    const auto it = Files().find(file);
    if (it == Files().end() || it->second.contents != contents) return false;
    const auto stamp = StampOf(file);
    return stamp && *stamp == it->second.stamp && stamp->size == contents.size();
}

void WrittenFiles::Remember(const fs::path& file, std::string_view contents) {
    const auto stamp = StampOf(file);
    if (!stamp) {
        Forget(file);
        return;
    }
    Files()[file] = Known{std::string(contents), *stamp};
}

void WrittenFiles::Forget(const fs::path& file) { Files().erase(file); }

}  // namespace engine
