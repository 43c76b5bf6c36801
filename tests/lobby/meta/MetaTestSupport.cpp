/*
 * Runs the meta tests on an engine of their own. SetUp must come first, since it starts the engine
 * and registers the layers that a scene needs; OpenScene then builds the scene, lets the test
 * prepare it and steps three frames.
 */
#include "tests/lobby/meta/MetaTestSupport.h"

#include "data/RecordManager.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/managers/MessageCenter.h"
#include "lobby/devscenes/MetaScene.h"
#include "services/AdsSuperManager.h"
#include "services/InAppPurchManager.h"
#include "tests/support/SuiteLayers.h"

namespace meta_test {

void MetaTest::SetUp() {
    EngineTest::SetUp();
    testing_support::RegisterSuiteLayers();
}

void MetaTest::TearDown() {
    engine_.reset();
    EngineTest::TearDown();
}

void MetaTest::OpenScene(const std::string& name, const std::function<void()>& beforeFirstFrame) {
    Engine().RegisterScene("meta", [name] { lobby::MetaScene::Build(name); });
    Engine().LoadScene("meta");
    if (beforeFirstFrame) beforeFirstFrame();
    Engine().StepFrames(3);
}

engine::GameObject* MetaTest::Find(const std::string& path) { return engine::UiTestDriver::Find(path); }

}  // namespace meta_test
