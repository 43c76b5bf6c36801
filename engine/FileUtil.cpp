/*
 * Replaces files so that a reader finds either the old contents or the new, never a half-written
 * mix, and reads them back whole. A write goes to a temporary file in the target's own folder, is
 * flushed to disk, and is then renamed over the target, after which the folder is flushed too.
 * Errors travel in errno between the helpers, so it is saved before any cleanup call that could
 * change it. Three process-wide callbacks let tests interrupt, fail or observe these steps.
 */
#include "engine/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
// Starts empty, so users test it before calling. No lock guards it or the two callbacks below: set
// them while no other thread is writing.
FileUtil::CrashHook& Hook() {
    static FileUtil::CrashHook hook;
    return hook;
}

FileUtil::WriteFault& Fault() {
    static FileUtil::WriteFault fault;
    return fault;
}

FileUtil::FolderSyncObserver& SyncObserver() {
    static FileUtil::FolderSyncObserver observer;
    return observer;
}

// Creates the temporary file beside `path` under a name no other writer uses (process id, a
// counter and random bits), exclusively and without following a link planted under that name.
int CreateTemporary(const fs::path& path, fs::path& temp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 8; ++attempt) {
        char suffix[64];
        std::snprintf(suffix, sizeof suffix, ".tmp-%ld-%u-%08x", static_cast<long>(::getpid()), counter.fetch_add(1),
                      static_cast<unsigned>(std::random_device{}()));
        temp = path;
        temp += suffix;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a name already taken is worth another try. After eight of them the caller gets -1
        // with errno still EEXIST, and `temp` holds the last name tried.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Takes over `fd` and closes it on every path, so the caller must not close it again.
bool WriteAndSync(int fd, std::string_view contents) {
    size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        // A write may accept only part of the data; the loop goes on from there.
        written += static_cast<size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    const bool closed = ::close(fd) == 0;
    // The close may have overwritten errno, so the flush's own error is put back.
    if (!synced) errno = error;
    return closed && synced;
}

// Flushing a file does not make its name durable; the folder holding the name needs its own flush.
// This is best effort: failures are not reported to the caller.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
    if (auto& observer = SyncObserver()) observer(folder);
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }
}  // namespace

// An empty file gives an empty string; nullopt means it could not be read.
std::optional<std::string> FileUtil::ReadAll(const fs::path& path) {
    // Not blocking, so that a pipe or device planted under the name cannot hang the reader;
    // anything but a regular file counts as unreadable.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    // The size is only a hint: the loop reads until the end, even if the file has grown since.
    out.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

bool FileUtil::CreateFolders(const fs::path& folder) {
    std::error_code ec;
    if (folder.empty() || fs::is_directory(folder, ec)) return true;
    // The missing folders from the outermost in, each made durable in its parent folder.
    std::vector<fs::path> missing;
    // With only a present, a/b/c collects a/b/c and then a/b, and the next loop creates them in
    // reverse. Links are not followed here, so a dangling link counts as present and ends the
    // walk.
    for (fs::path p = folder; !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
        missing.push_back(p);
        // The root is its own parent, so the walk would not end there by itself.
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is accepted because another process may have made the folder meanwhile; the check
        // after the loop settles whether it really is one.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return false;
        SyncFolder(FolderOf(*it));
    }
    if (fs::is_directory(folder, ec)) return true;
    errno = ENOTDIR;  // something that is not a folder holds the name (or one on its way)
    return false;
}

bool FileUtil::WriteAtomically(const fs::path& path, std::string_view contents, std::string* failure) {
    std::error_code ec;
    // Logs the failure with the system's reason and hands the reason to the caller.
    const auto fail = [failure](const std::string& what, int error) {
        const std::string reason = std::strerror(error);
        Log::Error(what + ": " + reason);
        if (failure) *failure = reason;
        return false;
    };
    if (path.has_parent_path() && !CreateFolders(path.parent_path()))
        return fail("Could not create " + path.parent_path().string(), errno);
    fs::path temp;
    const int fd = CreateTemporary(path, temp);
    // Asked only once the temporary exists, so that a simulated error goes through the same
    // removal as a real one.
    const int fault = fd >= 0 && Fault() ? Fault()(path) : 0;
    if (fault != 0) ::close(fd);
    if (fd < 0 || fault != 0 || !WriteAndSync(fd, contents)) {
        const int error = fault != 0 ? fault : errno;
        if (fd >= 0) fs::remove(temp, ec);
        return fail("Could not write " + temp.string(), error);
    }
    // A hook returning false stands for a crash at this point: the temporary stays behind, the
    // target is untouched, and `failure` is not set.
    if (auto& hook = Hook(); hook && !hook(temp)) return false;
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        fs::remove(temp, ec);
        return fail("Could not replace " + path.string(), error);
    }
    SyncFolder(FolderOf(path));
    return true;
}

namespace {
// Whether a file name ends in the suffix CreateTemporary gives: ".tmp-<digits>-<digits>-<8 hex>".
bool IsTemporaryName(const std::string& name) {
    // For prefs.json.tmp-812-0-00c0ffee the rest is 812-0-00c0ffee, with dashes at 3 and 5,
    // leaving 14 - 5 - 1 = 8 hex digits. A name that is nothing but the suffix is refused.
    const size_t at = name.rfind(".tmp-");
    if (at == std::string::npos || at == 0) return false;
    const std::string rest = name.substr(at + 5);
    const size_t dash1 = rest.find('-'), dash2 = rest.find('-', dash1 == std::string::npos ? 0 : dash1 + 1);
    if (dash1 == std::string::npos || dash2 == std::string::npos || dash1 == 0 || dash2 == dash1 + 1) return false;
    auto all = [](const std::string& s, int (*pred)(int)) {
        for (unsigned char c : s)
            if (!pred(c)) return false;
        return !s.empty();
    };
    return all(rest.substr(0, dash1), ::isdigit) && all(rest.substr(dash1 + 1, dash2 - dash1 - 1), ::isdigit) &&
           rest.size() - dash2 - 1 == 8 && all(rest.substr(dash2 + 1), ::isxdigit);
}
}  // namespace

// The name does not show whether its writer is still at work, so call this only while nothing is
// writing in `folder`. Subfolders are not searched.
int FileUtil::RemoveStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->is_symlink(ec) || !IsTemporaryName(it->path().filename().string())) continue;
        if (fs::remove(it->path(), ec)) ++removed;
    }
    return removed;
}

// Returns the new path, or an empty one if the rename failed. A second move within the same second
// gets -1 after the stamp, then -2, so that earlier copies are kept.
fs::path FileUtil::MoveAside(const fs::path& path) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    fs::path target = path;
    target += ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec); ++n) {
        target = path;
        target += ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    fs::rename(path, target, ec);
    if (ec) return {};
    SyncFolder(FolderOf(path));  // the move itself must survive a crash
    return target;
}

void FileUtil::SetCrashHookForTest(CrashHook hook) { Hook() = std::move(hook); }

void FileUtil::SetWriteFaultForTest(WriteFault fault) { Fault() = std::move(fault); }

void FileUtil::SetFolderSyncObserverForTest(FolderSyncObserver observer) { SyncObserver() = std::move(observer); }

}  // namespace engine
