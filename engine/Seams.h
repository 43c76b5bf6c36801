#pragma once
// The engine's sources of the outside world that a test (or a seeded developer run) replaces:
// random draws, the links the game opens, the file writes that fail or that a crash would cut
// short, the sounds made up for missing files, and the crash points passed. Held per engine
// (Engine::Local): a new engine starts with none replaced, so the real source serves and a test
// has nothing to restore. Outside any engine one detached set serves.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct Seams {
    // Raw 32-bit draws replacing the uniform generator (Random).
    std::function<uint32_t()> uniformDraws;
    // Bytes replacing the operating system's generator (CryptoRandom).
    std::function<void(uint8_t* out, size_t count)> cryptoBytes;
    // Receives every accepted link instead of the desktop opener (Application::OpenURL).
    std::function<void(const std::string& url)> urlOpener;
    // Asked by FileUtil::WriteAtomically before it writes its temporary file: a non-zero error
    // number fails that write as the system would (a full disk: ENOSPC), temporary file removed.
    std::function<int(const std::filesystem::path& path)> writeFault;
    // Called by FileUtil::WriteAtomically after the temporary file is written and flushed and
    // before the rename; returning false acts as a crash at that point (the rename never happens).
    std::function<bool(const std::filesystem::path& tempPath)> beforeRename;
    // Told of every folder flushed to disk after an entry in it was made or moved (FileUtil).
    std::function<void(const std::filesystem::path& folder)> folderSynced;
    // Which resource paths without a sound file get a synthesised stand-in (AudioClip's loader);
    // empty: every path.
    std::function<bool(std::string_view path)> synthesisFilter;
    // Told of every crash point reached, armed or not (tests copy the data folder there, which
    // is what a crash at that point would leave behind).
    std::function<void(std::string_view name)> crashPointReached;

    // The running engine's seams.
    static Seams& Current();
};

}  // namespace engine
