#include "engine/FileUtil.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
FileUtil::CrashHook& Hook() {
    static FileUtil::CrashHook hook;
    return hook;
}

bool WriteAndSync(const fs::path& path, std::string_view contents) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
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
        written += static_cast<size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced) errno = error;
    return closed && synced;
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

std::optional<std::string> FileUtil::ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

bool FileUtil::WriteAtomically(const fs::path& path, std::string_view contents) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path temp = path;
    temp += ".tmp";
    if (!WriteAndSync(temp, contents)) {
        Log::Error("Could not write " + temp.string() + ": " + std::strerror(errno));
        fs::remove(temp, ec);
        return false;
    }
    if (auto& hook = Hook(); hook && !hook(temp)) return false;
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("Could not replace " + path.string() + ": " + std::strerror(errno));
        fs::remove(temp, ec);
        return false;
    }
    SyncFolder(path.has_parent_path() ? path.parent_path() : fs::path("."));
    return true;
}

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
    return target;
}

void FileUtil::SetCrashHookForTest(CrashHook hook) { Hook() = std::move(hook); }

}  // namespace engine
