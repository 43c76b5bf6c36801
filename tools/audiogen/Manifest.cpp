/*
 * Reads and writes the manifest as lines of two fields split by white space, with a map between so
 * that lookups are by path and the output is sorted.
 */
#include "tools/audiogen/Manifest.h"

#include <fstream>
#include <sstream>

#include "engine/FileUtil.h"

namespace audiogen {

std::map<std::string, std::string> Manifest::Read(const std::filesystem::path& audioDir) {
    std::map<std::string, std::string> entries;
    std::ifstream in(audioDir / kFileName);
    std::string line;
    for (int count = 0; count < 100000 && std::getline(in, line); ++count) {
        std::istringstream fields(line);
        std::string path, fingerprint, extra;
        // A third field rejects the line, so a path containing a space can't be read back. For a
        // repeated path the last line wins.
        if (fields >> path >> fingerprint && !(fields >> extra)) entries[path] = fingerprint;
    }
    return entries;
}

bool Manifest::Write(const std::filesystem::path& audioDir, const std::map<std::string, std::string>& entries) {
    std::ostringstream out;
    for (const auto& [path, fingerprint] : entries) out << path << ' ' << fingerprint << '\n';
    return engine::FileUtil::WriteAtomically(audioDir / kFileName, out.str());
}

}  // namespace audiogen
