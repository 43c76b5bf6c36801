// State kept per engine: each engine has its own, a new engine starts with fresh state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/Application.h"
#include "engine/CrashPoint.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Seams.h"
#include "engine/WrittenFiles.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteCatalogue.h"
#include "tests/support/TestEngine.h"

double& OtherFilesCounterShare();

namespace {

struct Counter {
    int value = 0;
};

engine::EngineOptions Headless() {
    engine::EngineOptions options;
    options.headless = true;
    options.openPreferences = false;
    return options;
}

TEST(EngineLocal, KeepsItsValueForTheEngineAndStartsFreshInTheNext) {
    // Made and destroyed in turn, the engines are likely to share an address: the state must
    // still be the new engine's own.
    for (int run = 0; run < 3; ++run) {
        auto engine = std::make_unique<engine::Engine>(Headless());
        EXPECT_EQ(engine::Engine::Local<Counter>().value, 0) << "run " << run;
        engine::Engine::Local<Counter>().value = 7;
        EXPECT_EQ(engine::Engine::Local<Counter>().value, 7);
    }
}

// Each file's unnamed namespace holds its own `Counter`; each keeps its own state.
TEST(EngineLocal, TypesOfOneNameInTwoFilesKeepApartStates) {
    engine::Engine running(Headless());
    engine::Engine::Local<Counter>().value = 41;
    EXPECT_EQ(OtherFilesCounterShare(), 0.25);
    OtherFilesCounterShare() = 0.5;
    EXPECT_EQ(engine::Engine::Local<Counter>().value, 41);
}

TEST(EngineLocal, OutsideAnEngineOneDetachedInstanceServes) {
    engine::Engine::Local<Counter>().value = 3;
    {
        engine::Engine running(Headless());
        EXPECT_EQ(engine::Engine::Local<Counter>().value, 0);
    }
    EXPECT_EQ(engine::Engine::Local<Counter>().value, 3);
    engine::Engine::Local<Counter>().value = 0;
}

// The engine's own systems keep what a run changes in its engine, so a test (or a second run in
// one process) that changes them leaves nothing behind for the next engine.
TEST(EngineLocal, WhatARunChangesInTheEngineIsGoneInTheNext) {
    testing_support::TempDir dir;
    const std::filesystem::path written = dir.Path() / "written.txt";
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<bool()> changed;
    };
    const Case cases[] = {
        {"a pointer held", [] { engine::Input::SetPointerDown(true); }, [] { return engine::Input::PointerHeld(); }},
        {"a preference set", [] { engine::PlayerPrefs::SetInt("k", 1); }, [] { return engine::PlayerPrefs::HasKey("k"); }},
        {"a crash point armed", [] { engine::CrashPoint::Arm("p"); }, [] { return !engine::CrashPoint::Armed().empty(); }},
        {"the gravity", [] { engine::Rigidbody2D::SetGravity({0, 0}); },
         [] { return engine::Rigidbody2D::Gravity().y == 0; }},
        {"the screen kept on", [] { engine::Application::SetKeepScreenOn(true); },
         [] { return engine::Application::KeepScreenOn(); }},
        {"a sprite added", [] { engine::SpriteCatalogue::AddDocument(R"({"sprites": {"t/x": {"size": [4, 4]}}})", "test"); },
         [] { return engine::SpriteCatalogue::Find("t/x") != nullptr; }},
        {"a file remembered", [&] { engine::WrittenFiles::Remember(written, "x"); },
         [&] { return engine::WrittenFiles::Unchanged(written, "x"); }},
        {"a seam replaced", [] { engine::Seams::Current().synthesisFilter = [](std::string_view) { return false; }; },
         [] { return static_cast<bool>(engine::Seams::Current().synthesisFilter); }},
    };
    std::ofstream(written) << "x";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            engine::Engine first(Headless());
            c.change();
            ASSERT_TRUE(c.changed());
        }
        engine::Engine next(Headless());
        EXPECT_FALSE(c.changed());
    }
}

}  // namespace
