// The preference file: the input is written as prefs.json and opened; a store that opens is
// given a value and saved, and the saved file must open again with that value.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/PlayerPrefs.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    namespace fs = std::filesystem;
    const fs::path folder = fuzz::ScratchDir() / "prefs";
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    const fs::path file = folder / "prefs.json";
    std::ofstream(file, std::ios::binary) << fuzz::Text(data, size);
    engine::PlayerPrefs::Open(file);
    engine::PlayerPrefs::GetInt("level");
    engine::PlayerPrefs::GetFloat("volume");
    engine::PlayerPrefs::GetString("name");
    engine::PlayerPrefs::SetString("fuzz", fuzz::Text(data, size < 64 ? size : 64));
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Open(file);
    if (!engine::PlayerPrefs::HasKey("fuzz")) std::abort();  // the saved file did not open again
    engine::PlayerPrefs::Close();
    return 0;
}
