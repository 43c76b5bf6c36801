// Destroying objects: deferred and immediate destroy, weak handles, and the callbacks a
// destroyed owner leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Log.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::Component;
using engine::GameObject;
using engine::Object;
using engine::Ref;

struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
    void OnTick() { ++ticks; }
    int ticks = 0;
};

struct Other : Component {};

class ObjectLifetimeTest : public testing_support::EngineTest {};

TEST_F(ObjectLifetimeTest, DestroyedObjectReadsNullThroughEveryHandle) {
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent);
    auto* counter = child->AddComponent<Counter>();
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    Ref<Counter> counterRef(counter);
    Ref<Component> baseRef(counter);
    Ref<engine::RectTransform> rectRef(&child->Rect());
    Engine().StepFrames(1);

    Object::Destroy(parent);  // outside a frame: at once
    for (bool alive : {bool(parentRef), bool(childRef), bool(counterRef), bool(baseRef), bool(rectRef)})
        EXPECT_FALSE(alive);
    EXPECT_EQ(counterRef.Get(), nullptr);
    EXPECT_TRUE(counterRef == nullptr);
    EXPECT_EQ(GameObject::FindInScenes("Child"), nullptr);
    EXPECT_TRUE(Engine().FindObjectsOfType<Counter>(true).empty());
    EXPECT_EQ(Engine().ActiveScene().RootCount(), 0u);
    // Memory is freed at the end of the frame; the handles stay null after that too.
    Engine().StepFrames(1);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(engine::IsAlive(counterRef.Get()));
}

TEST_F(ObjectLifetimeTest, DestroyInsideAFrameWaitsForTheFrameEnd) {
    auto* target = GameObject::Create("Target");
    auto* counter = target->AddComponent<Counter>();
    Ref<Counter> ref(counter);
    struct Killer : Component {
        Ref<GameObject> victim;
        bool sawAliveAfterDestroy = false;
        void Update() override {
            if (!victim) return;
            Object::Destroy(victim.Get());
            sawAliveAfterDestroy = static_cast<bool>(victim);
        }
    };
    // Destroy inside a frame takes effect when the frame ends.
    auto* killer = GameObject::Create("Killer")->AddComponent<Killer>();
    killer->victim = target;
    Engine().StepFrames(1);  // Start, then Update (killer's first update destroys)
    EXPECT_TRUE(killer->sawAliveAfterDestroy);
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameObject::FindInScenes("Target"), nullptr);
}

TEST_F(ObjectLifetimeTest, DestroyImmediateOfComponentLeavesTheObject) {
    auto* go = GameObject::Create("Holder");
    auto* counter = go->AddComponent<Counter>();
    Ref<Counter> ref(counter);
    Object::DestroyImmediate(counter);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Counter>(), nullptr);
    EXPECT_EQ(go->Components().size(), 1u);  // only the RectTransform
    Engine().StepFrames(2);
    EXPECT_TRUE(Ref<GameObject>(go));
}

// Records the lifecycle of a component in a shared log.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Note(const std::string& what) {
        if (log) log->push_back(tag + ":" + what);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

TEST_F(ObjectLifetimeTest, DestroyingATreeDisablesThenDestroysEveryComponentOnce) {
    std::vector<std::string> log;
    auto* root = GameObject::Create("Root");
    auto* kid = GameObject::Create("Kid", root);
    for (auto [go, tag] : {std::pair{root, "root"}, std::pair{kid, "kid"}}) {
        auto* r = go->AddComponent<Recorder>();
        r->log = &log;
        r->tag = tag;
    }
    Object::DestroyImmediate(root);
    Object::DestroyImmediate(root);  // a second call is harmless
    EXPECT_EQ(log, (std::vector<std::string>{"root:OnDisable", "kid:OnDisable", "root:OnDestroy", "kid:OnDestroy"}));
}

// A component whose OnDestroy destroys a sibling component and adds a new one: every
// component of the object must still be destroyed exactly once and none may stay in the frame
// loop (a dangling slot would be used after the object is freed).
TEST_F(ObjectLifetimeTest, ComponentsChangedFromOnDestroyAreStillCleanedUp) {
    struct Sibling : Component {
        int* destroyed = nullptr;
        void OnDestroy() override { ++*destroyed; }
        void Update() override { ++updates; }
        int updates = 0;
    };
    struct Meddler : Component {
        Component* sibling = nullptr;
        void OnDestroy() override {
            Object::DestroyImmediate(sibling);
            gameObject()->AddComponent<Counter>();
        }
    };
    int destroyed = 0;
    auto* go = GameObject::Create("Meddled");
    auto* meddler = go->AddComponent<Meddler>();
    auto* first = go->AddComponent<Sibling>();
    auto* second = go->AddComponent<Sibling>();
    first->destroyed = second->destroyed = &destroyed;
    meddler->sibling = first;
    Engine().StepFrames(1);
    Object::Destroy(go);
    EXPECT_EQ(destroyed, 2);
    Engine().StepFrames(3);  // the frame loop must not touch freed components (ASan)
    EXPECT_EQ(Engine().LiveComponentCount(), 0u);
}

TEST_F(ObjectLifetimeTest, PendingCallbacksOfADestroyedOwnerNeverRun) {
    auto* go = GameObject::Create("Owner");
    auto* counter = go->AddComponent<Counter>();
    int coroutineSteps = 0, stageRuns = 0, lambdaCalls = 0;
    counter->StartCoroutine([&]() -> engine::Coroutine {
        for (;;) {
            co_await engine::WaitForSeconds{0.1f};
            ++coroutineSteps;
        }
    });
    Engine().AddStage(engine::FrameStage::Tweens, [&] { ++stageRuns; }, counter);
    engine::MulticastDelegate<void()> listeners;
    listeners += engine::Delegate<void()>::Bind(counter, &Counter::OnTick);
    listeners += engine::Delegate<void()>::Lambda([&] { ++lambdaCalls; }, counter);
    listeners += engine::Delegate<void()>::Keyed(counter, "tick", [&] { ++lambdaCalls; });
    Engine().StepSeconds(0.25);
    listeners();
    ASSERT_GT(coroutineSteps, 0);
    ASSERT_GT(stageRuns, 0);
    ASSERT_EQ(counter->ticks, 1);
    ASSERT_EQ(lambdaCalls, 2);

    const int steps = coroutineSteps, runs = stageRuns;
    Object::Destroy(go);
    Engine().StepSeconds(1.0);
    listeners();
    EXPECT_EQ(coroutineSteps, steps);
    EXPECT_EQ(stageRuns, runs);
    EXPECT_EQ(lambdaCalls, 2);
    EXPECT_EQ(Engine().RunningCoroutineCount(), 0u);
    EXPECT_EQ(listeners.Count(), 0u);  // dead listeners are pruned after a call
}

// Destroying the owner from inside its own callback: the rest of that callback and nothing
// afterwards may touch freed memory.
TEST_F(ObjectLifetimeTest, SelfDestroyFromInsideCallbacksIsSafe) {
    struct SelfDestroyer : Component {
        int after = 0;
        void Update() override {
            Object::DestroyImmediate(gameObject());
            ++after;  // memory is kept until the frame ends
        }
    };
    auto* a = GameObject::Create("A")->AddComponent<SelfDestroyer>();
    auto* b = GameObject::Create("B")->AddComponent<Counter>();
    b->StartCoroutine([b]() -> engine::Coroutine {
        co_await engine::NextFrame{};
        Object::DestroyImmediate(b->gameObject());
        co_await engine::NextFrame{};
        ADD_FAILURE() << "resumed after its owner was destroyed";
    });
    Ref<SelfDestroyer> aRef(a);
    Engine().StepFrames(4);
    EXPECT_FALSE(aRef);
    EXPECT_EQ(Engine().ActiveScene().RootCount(), 0u);
}

TEST_F(ObjectLifetimeTest, DestroyedObjectsRefuseChanges) {
    auto* go = GameObject::Create("Gone");
    auto* other = GameObject::Create("Other");
    Object::DestroyImmediate(go);
    go->SetActive(true);
    go->SetParent(other);
    EXPECT_EQ(other->ChildCount(), 0u);
    auto* late = go->AddComponent<Counter>();
    EXPECT_FALSE(Ref<Counter>(late));
    EXPECT_EQ(Engine().LiveComponentCount(), 0u);
    Engine().StepFrames(2);  // the frame loop must not reach the freed component (ASan)
}

}  // namespace
