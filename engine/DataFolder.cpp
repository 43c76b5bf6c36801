#include "engine/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "engine/FileUtil.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
constexpr const char* kLockName = ".lock";

std::string Reason(int error) { return std::strerror(error); }

// Opens the lock file without following a link planted under its name.
int OpenLockFile(const fs::path& folder) {
    const fs::path lock = folder / kLockName;
    int fd = ::open(lock.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    return fd;
}

constexpr const char* kProbePrefix = ".write-check-";

// Creates, flushes and removes a small file: the folder takes the writes a save makes. The
// probe has a name of its own (process id and random bits), so that a probe an earlier run
// left behind when it was killed can never stand in the way (in a pid namespace every run has
// the same process id).
bool CanWriteIn(const fs::path& folder, int& error) {
    int fd = -1;
    fs::path probe;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        char name[64];
        std::snprintf(name, sizeof name, "%s%ld-%08x", kProbePrefix, static_cast<long>(::getpid()),
                      static_cast<unsigned>(std::random_device{}()));
        probe = folder / name;
        fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = errno;
        return false;
    }
    const bool written = ::write(fd, "ok", 2) == 2 && ::fsync(fd) == 0;
    error = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    return written;
}

// Whether a file name is one CanWriteIn gives, or the one earlier versions gave
// (".write-check-<pid>").
bool IsProbeName(const std::string& name) {
    const std::string prefix = kProbePrefix;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string rest = name.substr(prefix.size());
    const size_t dash = rest.find('-');
    const std::string pid = rest.substr(0, dash);
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) return false;
    if (dash == std::string::npos) return true;
    const std::string random = rest.substr(dash + 1);
    return random.size() == 8 && random.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Removes the probes a run killed during its check left in `folder`; only safe under the lock.
void RemoveLeftoverProbes(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_symlink(ec) && it->is_regular_file(ec) && IsProbeName(it->path().filename().string()))
            fs::remove(it->path(), ec);
    }
}

// Checks each folder the game writes in: the data folder itself and those of its subfolders
// that exist (a missing one is made by the first write, in a folder just checked). Sets `error`
// for the first one that cannot take files.
bool CheckWritable(const fs::path& folder, const std::vector<fs::path>& subfolders, std::string& error) {
    std::vector<fs::path> checked{folder};
    std::error_code ec;
    for (const fs::path& sub : subfolders) {
        const fs::path path = folder / sub;
        const auto status = fs::status(path, ec);
        if (!fs::exists(status)) continue;
        if (!fs::is_directory(status)) {
            error = "the data folder's " + sub.string() + " (" + path.string() + ") cannot be written: it is not a folder";
            return false;
        }
        checked.push_back(path);
    }
    for (const fs::path& path : checked) {
        if (int why = 0; !CanWriteIn(path, why)) {
            error = (path == folder ? "the data folder " : "the folder ") + path.string() + " cannot be written: " + Reason(why);
            return false;
        }
    }
    return true;
}
}  // namespace

std::optional<fs::path> DataFolder::DefaultPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "quindle";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "quindle";
    return std::nullopt;
}

std::optional<DataFolder> DataFolder::Claim(const fs::path& requested, std::string& error,
                                            const std::vector<fs::path>& writtenSubfolders) {
    const fs::path folder = requested.empty() ? DefaultPath().value_or(fs::path()) : requested;
    if (folder.empty()) {
        error = "no data folder: neither XDG_DATA_HOME nor HOME is set (set one, or pass --data-dir DIR)";
        return std::nullopt;
    }
    const std::string name = folder.string();
    std::error_code ec;
    if (!FileUtil::CreateFolders(folder) || !fs::is_directory(folder, ec)) {
        const int why = errno;
        error = "the data folder " + name + " cannot be created" +
                (fs::exists(folder, ec) ? std::string(": it is not a folder") : ": " + Reason(why));
        return std::nullopt;
    }
    const int fd = OpenLockFile(folder);
    if (fd < 0) {
        error = "the data folder " + name + " cannot be written: " + Reason(errno);
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        ::close(fd);
        error = why == EWOULDBLOCK ? "the game is already running with the data folder " + name +
                                         " (close it, or start this one with another --data-dir)"
                                   : "the data folder " + name + " cannot be locked: " + Reason(why);
        return std::nullopt;
    }
    if (!CheckWritable(folder, writtenSubfolders, error)) {
        ::close(fd);
        return std::nullopt;
    }
    // Held alone now: what an earlier run's crash left behind (half-written files, probes) can go.
    const auto clear = [](const fs::path& path) {
        FileUtil::RemoveStaleTemporaries(path);
        RemoveLeftoverProbes(path);
    };
    clear(folder);
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_directory(ec) && !entry.is_symlink(ec)) clear(entry.path());
    return DataFolder(folder, fd);
}

DataFolder::DataFolder(DataFolder&& other) noexcept : path_(std::move(other.path_)), lockFd_(other.lockFd_) {
    other.lockFd_ = -1;
}

DataFolder& DataFolder::operator=(DataFolder&& other) noexcept {
    if (this != &other) {
        if (lockFd_ >= 0) ::close(lockFd_);
        path_ = std::move(other.path_);
        lockFd_ = other.lockFd_;
        other.lockFd_ = -1;
    }
    return *this;
}

DataFolder::~DataFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);  // closing the file releases the lock
}

}  // namespace engine
