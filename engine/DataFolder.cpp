#include "engine/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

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

// Creates, flushes and removes a small file: the folder takes the writes a save makes.
bool CanWriteIn(const fs::path& folder, int& error) {
    const fs::path probe = folder / (".write-check-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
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
}  // namespace

std::optional<fs::path> DataFolder::DefaultPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "quindle";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "quindle";
    return std::nullopt;
}

std::optional<DataFolder> DataFolder::Claim(const fs::path& requested, std::string& error) {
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
    if (int why = 0; !CanWriteIn(folder, why)) {
        ::close(fd);
        error = "the data folder " + name + " cannot be written: " + Reason(why);
        return std::nullopt;
    }
    // Held alone now: what an earlier run's crash left half written can go.
    FileUtil::RemoveStaleTemporaries(folder);
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_directory(ec) && !entry.is_symlink(ec)) FileUtil::RemoveStaleTemporaries(entry.path());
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
