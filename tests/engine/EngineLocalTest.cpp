// State kept per engine: each engine has its own, a new engine starts with fresh state.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"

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

TEST(EngineLocal, OutsideAnEngineOneDetachedInstanceServes) {
    engine::Engine::Local<Counter>().value = 3;
    {
        engine::Engine running(Headless());
        EXPECT_EQ(engine::Engine::Local<Counter>().value, 0);
    }
    EXPECT_EQ(engine::Engine::Local<Counter>().value, 3);
    engine::Engine::Local<Counter>().value = 0;
}

}  // namespace
