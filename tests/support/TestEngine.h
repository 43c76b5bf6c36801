#pragma once
// Test fixtures: a headless engine with a fresh data folder of its own, and helpers to step it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Engine.h"

namespace testing_support {

// A temporary folder removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Fixture: one headless engine per test, with its own data folder and the project's resources.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    engine::EngineOptions MakeOptions() const;
    // Restarts the engine on the same data folder (a new run of the game).
    void RestartEngine();

    engine::Engine& Engine() { return *engine_; }
    const std::filesystem::path& DataDir() const { return data_.Path(); }

    TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
