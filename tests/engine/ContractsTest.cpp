// Misuse of the engine that must fail loudly instead of reading freed or missing memory: the
// running engine asked for with none running, a weak handle dereferenced once its object is gone.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(EngineContracts, AskingForTheEngineWithNoneRunningEndsTheProcessWithAClearLine) {
    ASSERT_EQ(engine::Engine::TryCurrent(), nullptr);
    EXPECT_DEATH(engine::Engine::Current(), "\\[fatal\\] Engine::Current\\(\\) with no engine running");
}

class RefContracts : public testing_support::EngineTest {};

TEST_F(RefContracts, DereferencingAHandleWhoseObjectIsGoneEndsTheProcessWithAClearLine) {
    engine::GameObject* object = engine::GameObject::Create("Gone");
    engine::Ref<engine::GameObject> ref(object);
    engine::Ref<engine::GameObject> unset;
    EXPECT_EQ(ref->Name(), "Gone");
    EXPECT_EQ(&*ref, object);
    engine::Object::Destroy(object);
    ASSERT_FALSE(ref);
    const char* line = "\\[fatal\\] a weak handle \\(engine::Ref\\) dereferenced after its object was destroyed";
    EXPECT_DEATH((void)ref->Name(), line);
    EXPECT_DEATH((void)*ref, line);
    EXPECT_DEATH((void)unset->Name(), line);
}

}  // namespace
