#pragma once
// Fixture of the meta panel and lobby widget tests: a headless engine with the game's layers
// registered, and the developer scene "meta:NAME" started as the game would start it.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "tests/support/TestEngine.h"

namespace meta_test {

class MetaTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts "meta:NAME" (the managers start as it is built), runs `beforeFirstFrame` and then
    // the scene's first frames.
    void OpenScene(const std::string& name, const std::function<void()>& beforeFirstFrame = {});
    static engine::GameObject* Find(const std::string& path);
};

}  // namespace meta_test
