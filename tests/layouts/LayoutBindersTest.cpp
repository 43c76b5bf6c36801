// Every shipped layout loads, and every registered widget binder finds its nodes, with the
// widget types it expects, in the layout it binds. Every layer of app/Layers.cpp is registered,
// so the check grows with each layer's binders.
#include <gtest/gtest.h>

#include "app/Layers.h"
#include "data/CSVManager.h"

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/panels/BinderRegistry.h"
#include "tests/support/TestEngine.h"

namespace {
// The folders that hold layouts.
const char* const kLayoutFolders[] = {"Prefabs", "CommonTools"};

class Layouts : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app::RegisterLayers();  // every layer's components and binders
        ASSERT_TRUE(data::CSVManager::Instance().Init());  // the tables that panels fill their rows from
    }
};
}  // namespace

TEST_F(Layouts, EveryLayoutLoadsAndBuildsWithoutComplaint) {
    // Layouts are built under a parent, as the game builds them (an item names its parent's group).
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    int builtCount = 0;
    for (const char* folder : kLayoutFolders) {
        for (const std::string& path : engine::Resources::List(folder, ".json")) {
            engine::LogCapture log;
            auto layout = engine::Resources::LoadLayout(path);
            ASSERT_TRUE(layout) << path;
            engine::GameObject* built = engine::Layout::Instantiate(*layout, parent);
            ASSERT_TRUE(built) << path;
            for (const auto& line : log.Lines()) ADD_FAILURE() << path << ": " << line;
            engine::Object::DestroyImmediate(built);
            ++builtCount;
        }
    }
    EXPECT_GT(builtCount, 100);  // the folders were read
}

TEST_F(Layouts, EveryBinderMatchesItsLayout) {
    for (const auto& binder : framework::BinderRegistry::Entries()) {
        auto layout = engine::Resources::LoadLayout(binder.layoutPath);
        if (!layout) {
            ADD_FAILURE() << binder.name << ": no layout " << binder.layoutPath;
            continue;
        }
        engine::GameObject* built = engine::Layout::Instantiate(*layout, nullptr);
        ASSERT_TRUE(built) << binder.layoutPath;
        for (const auto& problem : binder.check(*built)) ADD_FAILURE() << problem;
        engine::Object::DestroyImmediate(built);
    }
}
