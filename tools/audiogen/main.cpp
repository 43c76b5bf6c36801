// quindle-audiogen [--out DIR] [--only NAME]... [--jobs N] [--check] [--list]
// Makes every sound clip of the game into resources/Audio/ (or DIR) with espeak-ng, sox and
// oggenc, and records in manifest.txt which recipe made each clip.
// --only makes just the named clips (in every folder they exist in).
// --check makes nothing and fails when a clip is missing or its recipe changed since it was made.
// --list prints every clip's path and recipe.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tools/audiogen/ClipMaker.h"
#include "tools/audiogen/ClipRecipes.h"
#include "tools/audiogen/Manifest.h"
#include "tools/audiogen/ProgramRunner.h"

namespace fs = std::filesystem;
using namespace audiogen;

namespace {
// Exit code 2 tells a wrong command line apart from the 1 of stale clips or a failed run.
int Usage() {
    std::fprintf(stderr, "usage: quindle-audiogen [--out DIR] [--only NAME]... [--jobs N] [--check] [--list]\n");
    return 2;
}

// Paths whose clip is missing or was made from another recipe.
std::vector<std::string> Stale(const fs::path& out) {
    // A missing manifest reads as empty, which makes every clip stale.
    const auto manifest = Manifest::Read(out);
    std::vector<std::string> stale;
    for (const ClipRecipe& r : ClipRecipes::All()) {
        const auto it = manifest.find(r.RelativePath());
        // The end test comes first because the iterator can't be followed otherwise. The file is
        // looked for as well, since an entry can outlast a deleted clip.
        if (it == manifest.end() || it->second != ClipRecipes::Fingerprint(r) || !fs::exists(out / r.RelativePath()))
            stale.push_back(r.RelativePath());
    }
    return stale;
}

// Clip files of the folder that no recipe makes any more.
void RemoveOrphans(const fs::path& out) {
    std::set<std::string> known;
    for (const ClipRecipe& r : ClipRecipes::All()) known.insert(r.RelativePath());
    std::error_code ec;
    // With the error code, a folder that can't be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(out, ec)) {
        // Other files, the manifest among them, are left alone.
        if (!entry.is_regular_file() || entry.path().extension() != ".ogg") continue;
        const std::string rel = fs::relative(entry.path(), out).generic_string();
        if (!known.count(rel)) {
            fs::remove(entry.path(), ec);
            std::printf("removed %s\n", rel.c_str());
        }
    }
}

// Makes the chosen clips on several threads that draw from one shared counter, then records them
// in the manifest. False when a program is missing, a clip fails or the manifest can't be written.
bool Generate(const fs::path& out, const std::vector<const ClipRecipe*>& chosen, int jobs) {
    for (const char* program : {"espeak-ng", "sox", "oggenc"})
        if (!ProgramRunner::Available(program)) {
            std::fprintf(stderr, "quindle-audiogen: %s is missing (run scripts/make-audio.sh, which installs it)\n", program);
            return false;
        }
    // The process id keeps the work folders of two simultaneous runs apart.
    const fs::path work = fs::temp_directory_path() / ("quindle-audiogen-" + std::to_string(getpid()));
    // Starting from the existing entries keeps the records of clips that this run doesn't make, as
    // with --only.
    auto manifest = Manifest::Read(out);
    // Guards the manifest and keeps the messages of the workers from mixing.
    std::mutex lock;
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto worker = [&](int id) {
        // Each worker has a folder of its own, so intermediate files of clips made at the same
        // time can't collide.
        const fs::path dir = work / std::to_string(id);
        fs::create_directories(dir);
        ClipMaker maker(dir);
        // The atomic increment hands each index to one worker only. After a failure no new clip is
        // started, but those under way are finished and recorded.
        for (size_t i = next++; i < chosen.size() && !failed; i = next++) {
            const ClipRecipe& r = *chosen[i];
            std::string error;
            const bool made = maker.Make(r, out / r.RelativePath(), error);
            // Taken only after the clip is made, so that the slow part runs in parallel.
            std::lock_guard<std::mutex> guard(lock);
            if (!made) {
                std::fprintf(stderr, "quindle-audiogen: %s: %s\n", r.RelativePath().c_str(), error.c_str());
                failed = true;
            } else {
                manifest[r.RelativePath()] = ClipRecipes::Fingerprint(r);
                std::printf("made %s\n", r.RelativePath().c_str());
            }
        }
    };
    std::vector<std::thread> threads;
    for (int id = 0; id < jobs; ++id) threads.emplace_back(worker, id);
    // All workers must have ended before the work folder is removed and the manifest is used
    // without the lock.
    for (std::thread& t : threads) t.join();
    std::error_code ec;
    fs::remove_all(work, ec);
    // Written even when a clip failed, so that the clips made before it keep their new
    // fingerprints.
    if (!Manifest::Write(out, manifest)) {
        std::fprintf(stderr, "quindle-audiogen: cannot write the manifest in %s\n", out.c_str());
        return false;
    }
    return !failed;
}
}  // namespace

int main(int argc, char** argv) {
    fs::path out = fs::path(QUINDLE_SOURCE_DIR) / "resources" / "Audio";
    std::set<std::string> only;
    bool check = false, list = false;
    int jobs = 4;
    // An option that lacks its value matches no branch and ends in Usage. A --jobs value that
    // isn't a number counts as 0 and is raised to 1; 99 is lowered to 16.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) out = argv[++i];
        else if (arg == "--only" && i + 1 < argc) only.insert(argv[++i]);
        else if (arg == "--jobs" && i + 1 < argc) jobs = std::clamp(std::atoi(argv[++i]), 1, 16);
        else if (arg == "--check") check = true;
        else if (arg == "--list") list = true;
        else return Usage();
    }
    // --list is tested first and so wins when --check is given too.
    if (list) {
        for (const ClipRecipe& r : ClipRecipes::All()) std::printf("%s\t%s\n", r.RelativePath().c_str(), ClipRecipes::Key(r).c_str());
        return 0;
    }
    if (check) {
        const std::vector<std::string> stale = Stale(out);
        for (const std::string& path : stale) std::fprintf(stderr, "quindle-audiogen: %s is out of date\n", path.c_str());
        return stale.empty() ? 0 : 1;
    }
    // Holds pointers to the recipes, not copies, so the container behind ClipRecipes::All() has to
    // stay in place until Generate returns.
    std::vector<const ClipRecipe*> chosen;
    for (const ClipRecipe& r : ClipRecipes::All())
        if (only.empty() || only.count(r.name)) chosen.push_back(&r);
    if (chosen.empty()) {
        std::fprintf(stderr, "quindle-audiogen: no clip is named so\n");
        return 1;
    }
    fs::create_directories(out);
    // Only a full run tidies up; one narrowed by --only deletes no clips here.
    if (only.empty()) RemoveOrphans(out);
    return Generate(out, chosen, jobs) ? 0 : 1;
}
