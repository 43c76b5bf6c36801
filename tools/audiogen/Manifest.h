#pragma once
// The record of which recipe made each committed clip ("Female/17.ogg <fingerprint>" per line,
// sorted), kept beside the clips, so that a check can tell when a recipe changed and its clip
// was not made again.
#include <filesystem>
#include <map>
#include <string>

namespace audiogen {

class Manifest {
public:
    static constexpr const char* kFileName = "manifest.txt";

    // Path -> fingerprint; empty when the file is missing. Malformed lines are skipped.
    static std::map<std::string, std::string> Read(const std::filesystem::path& audioDir);
    static bool Write(const std::filesystem::path& audioDir, const std::map<std::string, std::string>& entries);
};

}  // namespace audiogen
