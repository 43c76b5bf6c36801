// The resource cache and the object pool, over a small resource folder made by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/assets/ObjectPool.h"
#include "framework/assets/ResourcesManager.h"
#include "framework/assets/ReusbleObject.h"
#include "tests/framework/TempResources.h"
#include "tests/support/TestEngine.h"

using namespace framework;

namespace {
// Counts the pool's hook calls, to show that each one runs once per hand-out and once per return.
class PoolProbe : public ReusbleObject {
public:
    void OnSpawn() override { ++spawns; }
    void OnUnspawn() override { ++unspawns; }
    int spawns = 0;
    int unspawns = 0;
};

class PoolAndCache : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before the first Ball is built, since the layout refers to the component by
        // this name.
        engine::ComponentRegistry::Register<PoolProbe>("PoolProbe");
        Write("Prefabs/Ball.json", R"({"name": "Ball", "components": [{"type": "PoolProbe"}]})");
        Write("Prefabs/Icon.json", R"({"name": "Icon", "rect": {"pos": [10, 20]}})");
        Write("Texts/hello.txt", "hello");
        files_.Use();
    }
    void Write(const std::string& relative, const std::string& text) { files_.Write(relative, text); }
    // The file is gone and the engine forgets what it loaded: only our cache still has it.
    void Forget(const std::string& relative) {
        files_.Remove(relative);
        files_.Use();
        // Without this the engine could serve the text from its own memory, and the test would not
        // tell the two caches apart.
        engine::Resources::ClearCache();
    }

    framework_test::TempResources files_;
};
}  // namespace

TEST_F(PoolAndCache, CacheKeepsOnlyWhatIsAskedFor) {
    auto* rm = ResourcesManager::GetInstance();
    EXPECT_EQ(rm->gameObject()->Name(), "_ResourceMgr");
    EXPECT_EQ(ResourcesManager::GetInstance(), rm);

    EXPECT_TRUE(rm->LoadResource<engine::TextAsset>("Texts/hello", false));
    // The load succeeded, but with the flag false the manager keeps no reference to the result.
    EXPECT_EQ(rm->CachedCount(), 0u);
    EXPECT_TRUE(rm->LoadResource<engine::TextAsset>("Texts/hello", true));  // cached by the second call
    EXPECT_EQ(rm->CachedCount(), 1u);
    Forget("Texts/hello.txt");
    // The flag controls storing, not lookup: with false an entry that is already cached is still
    // returned. As the file is gone, "hello" can only come from there.
    auto cached = rm->LoadResource<engine::TextAsset>("Texts/hello", false);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->Text(), "hello");
    // Asked as another type: nothing, and no load is tried.
    EXPECT_FALSE(rm->LoadResource<engine::LayoutAsset>("Texts/hello", true));

    engine::LogCapture log;
    // A failed load returns null and logs the path instead of throwing.
    EXPECT_FALSE(rm->LoadResource<engine::TextAsset>("Texts/missing", true));
    EXPECT_TRUE(log.Contains("TResource"));
    EXPECT_TRUE(log.Contains("path=Texts/missing"));
    EXPECT_FALSE(rm->LoadAsset("Prefabs/Nope", true, nullptr));
    EXPECT_TRUE(log.Contains("/LoadAsset()/"));
}

TEST_F(PoolAndCache, LoadAssetKeepsLocalPlacementUnderTheParent) {
    auto* parent = engine::GameObject::Create("Parent");
    // Away from the origin on purpose. If the copy kept its world position, its local one would
    // shift by the parent's 100, to about (-90, -80), instead of staying at (10, 20).
    parent->Rect().SetAnchoredPosition({100, 100});
    auto* copy = ResourcesManager::GetInstance()->LoadAsset("Prefabs/Icon", false, parent);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_EQ(copy->Rect().AnchoredPosition(), (engine::Vector2{10, 20}));
}

TEST_F(PoolAndCache, ResourceManagerIsNotKeptAcrossSceneLoads) {
    // Held as a Ref so that destruction by the scene load can be seen. Callers must fetch the
    // manager again after a load; the new one starts with an empty cache.
    engine::Ref<ResourcesManager> old = ResourcesManager::GetInstance();
    Engine().RegisterScene("Next", [] {});
    Engine().LoadScene("Next");
    Engine().StepFrames(1);
    EXPECT_FALSE(old) << "the scene load destroys the manager";
    auto* fresh = ResourcesManager::GetInstance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->CachedCount(), 0u);
}

TEST_F(PoolAndCache, SpawnReusesFreeCopiesInCreationOrder) {
    auto* pool = ObjectPool::Instance();
    auto* ball = pool->Spawn("Ball");
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->Parent(), pool->gameObject());
    auto* probe = ball->GetComponent<PoolProbe>();
    pool->Unspawn(ball);
    EXPECT_FALSE(ball->ActiveSelf());
    EXPECT_EQ(pool->Spawn("Ball"), ball);
    EXPECT_TRUE(ball->ActiveSelf());
    // The hook runs for a newly built copy as well as for a reused one: one build plus one reuse
    // makes 2.
    EXPECT_EQ(probe->spawns, 2);
    EXPECT_EQ(probe->unspawns, 1);

    auto* second = pool->Spawn("Ball");
    auto* third = pool->Spawn("Ball");
    pool->Unspawn(second);
    // Ball and third are still in use, so second is the only free copy.
    EXPECT_EQ(pool->Spawn("Ball"), second);

    // A copy destroyed elsewhere is skipped and stays listed.
    pool->Unspawn(ball);
    engine::Object::DestroyImmediate(ball);
    // Ball is dead and the other two are in use, so a new copy has to be built.
    auto* fourth = pool->Spawn("Ball");
    EXPECT_NE(fourth, nullptr);
    EXPECT_NE(fourth, third);
    // The dead ball still counts: ball, second, third and fourth.
    EXPECT_EQ(pool->Pool("Ball")->CopyCount(), 4u);

    pool->UnspawnAll();
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_FALSE(third->ActiveSelf());
    // One from its own Unspawn earlier and one from UnspawnAll.
    EXPECT_EQ(second->GetComponent<PoolProbe>()->unspawns, 2);

    auto* stranger = engine::GameObject::Create("Stranger");
    pool->Unspawn(stranger);  // not pooled: ignored
    EXPECT_TRUE(stranger->ActiveSelf());
    engine::LogCapture log;
    // There is no layout of this name, so the caller gets null and must check for it.
    EXPECT_EQ(pool->Spawn("Missing"), nullptr);
}
