// Misuse of the engine that must fail loudly instead of reading freed or missing memory: the
// running engine asked for with none running.
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

TEST(EngineContracts, AskingForTheEngineWithNoneRunningEndsTheProcessWithAClearLine) {
    ASSERT_EQ(engine::Engine::TryCurrent(), nullptr);
    EXPECT_DEATH(engine::Engine::Current(), "\\[fatal\\] Engine::Current\\(\\) with no engine running");
}

}  // namespace
