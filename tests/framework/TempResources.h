#pragma once
// A resource folder made by a test: files are written into a temporary folder that becomes the
// resource root (Use), and the project's resources come back when the object goes.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Resources.h"
#include "tests/support/TestEngine.h"

namespace framework_test {

class TempResources {
public:
    void Write(const std::string& relative, const std::string& bytes) {
        const auto path = dir_.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void Remove(const std::string& relative) { std::filesystem::remove(dir_.Path() / relative); }
    // Makes the folder the resource root (again, after files changed).
    void Use() { engine::Resources::SetRoot(dir_.Path()); }

private:
    testing_support::TempDir dir_;
};

}  // namespace framework_test
