/*
 * Gives each test a headless engine on a temporary folder; the fixture owns the folder, so data
 * survives RestartEngine.
 */
#include "tests/support/TestEngine.h"

#include <random>

namespace testing_support {

TempDir::TempDir() {
    std::random_device rd;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() / ("quindle-test-" + std::to_string(rd()));
        // False means the folder already exists, so another number is tried.
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    // With an error code, remove_all reports failure without throwing from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

engine::EngineOptions EngineTest::MakeOptions() const {
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = data_.Path();
    options.seed = 12345;
    return options;
}

void EngineTest::SetUp() { engine_ = std::make_unique<engine::Engine>(MakeOptions()); }

void EngineTest::TearDown() { engine_.reset(); }

void EngineTest::RestartEngine() {
    // The old engine must be gone before the new one is built.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(MakeOptions());
}

}  // namespace testing_support
