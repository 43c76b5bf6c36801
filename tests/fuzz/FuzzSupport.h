#pragma once
// Shared by the fuzz targets: quiet logging, the project's source folder, and a headless engine
// made once per process for the readers that need one.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// Log lines are dropped: a fuzzer makes millions, and writing them would be most of its work.
inline void QuietLog() {
    static const bool once = [] {
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        return true;
    }();
    (void)once;
}

inline std::filesystem::path SourceDir() { return QUINDLE_SOURCE_DIR; }

inline std::optional<std::string> ReadSourceFile(const std::filesystem::path& relative) {
    return engine::FileUtil::ReadAll(SourceDir() / relative);
}

// A private scratch folder for this process, removed at exit; in memory (/dev/shm) where there
// is one, so that the saves a target makes do not wait for a disk.
inline const std::filesystem::path& ScratchDir() {
    static const struct Scratch {
        std::filesystem::path path;
        Scratch() {
            std::error_code ec;
            const std::filesystem::path base =
                std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
            std::string pattern = (base / "quindle-fuzz-XXXXXX").string();
            if (::mkdtemp(pattern.data())) path = pattern;
        }
        ~Scratch() {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
    } scratch;
    return scratch.path;
}

// One headless engine for the whole run (its data folder in the scratch folder, no preference
// file), with the project's resources.
inline engine::Engine& TheEngine() {
    static std::unique_ptr<engine::Engine> engine = [] {
        engine::EngineOptions options;
        options.headless = true;
        options.dataDir = ScratchDir() / "data";
        options.resourceDir = SourceDir() / "resources";
        options.openPreferences = false;
        return std::make_unique<engine::Engine>(options);
    }();
    return *engine;
}

}  // namespace fuzz
