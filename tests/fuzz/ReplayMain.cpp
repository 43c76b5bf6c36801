// Runs a fuzz target's entry point once over kept inputs, without libFuzzer: every file named on
// the command line, or found under a folder named there. The normal builds run the regression
// inputs and the seeds this way as a test, under the sanitizers in the asan preset.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/FileUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        std::error_code ec;
        if (fs::is_directory(argv[i], ec)) {
            for (const auto& e : fs::recursive_directory_iterator(argv[i], ec))
                if (e.is_regular_file(ec)) files.push_back(e.path());
        } else {
            files.emplace_back(argv[i]);
        }
    }
    int replayed = 0;
    for (const fs::path& file : files) {
        const auto bytes = engine::FileUtil::ReadAll(file);
        if (!bytes) {
            std::fprintf(stderr, "replay: cannot read %s\n", file.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
        ++replayed;
    }
    std::printf("replayed %d inputs\n", replayed);
    return replayed > 0 ? 0 : 1;
}
